// File services the engine needs: opening with the two sharing modes, sizes,
// existence, deletion, the temp folder and a private folder inside it.
//
// "Sharing" is emulated with flock(): an exclusive open takes LOCK_EX, a
// read-shared open LOCK_SH, both without waiting. These locks are advisory, so
// they keep out only programs that lock too (including other opens of this
// process), not every writer.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// An open file descriptor, closed by the destructor.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset();

  private:
    int fd_ = -1;
};

enum class ShareMode {
    Exclusive,   // no sharing allowed
    ReadShared,  // others may read, not write
};

// Opens `path` for reading with the given sharing. An invalid handle means the
// open failed: no such file, not a regular file (a folder, a FIFO, a
// device), or a conflicting lock elsewhere.
FileHandle OpenForReading(const std::string& path, ShareMode mode);

// True when `path` names an existing file that is not a folder.
bool FileExists(const std::string& path);

// Size of an open file in bytes, or -1 when it cannot be read.
std::int64_t FileSize(int fd);

// Removes a file; false when there was nothing to remove or it failed.
bool DeleteFile(const std::string& path);

// The system's temp folder, with a trailing '/'.
std::string TempFolder();

// The path of our private folder in the temp folder, with a trailing '/'.
std::string PrivateTempFolderPath();

// A folder of our own inside the temp folder ("tolvane-<uid>/"), created with
// mode 0700 when missing. Throws std::runtime_error unless it is a real folder
// (not a link) owned by this user and closed to others.
std::string PrivateTempFolder();

}  // namespace tolvane
