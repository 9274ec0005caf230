// File services the engine needs: opening sources for reading, sizes,
// existence, deletion and the temp folder.
//
// A source is opened with a shared flock(): readers never keep out readers,
// and a program holding an exclusive lock (a writer that locks) keeps us out.
// These locks are advisory, so they keep out only programs that lock too, not
// every writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "messages/message_error.h"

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

// Opens `path` for reading, shared with other readers. An invalid handle
// means the open failed: no such file, not a regular file (a folder, a FIFO,
// a device), or an exclusive lock elsewhere.
FileHandle OpenForReading(const std::string& path);

// Why OpenForReading(path) fails, in a few words ("no such file", "not a
// regular file", "locked by another program", ...); none when it would not.
std::optional<Message> WhyNotReadable(const std::string& path);

// A file that cannot be made, written or replaced: the message (`id`, one
// of "cannot create '%1': %2" and its kind) names it and says the system's
// reason, whose code the caller may look at.
class FileError : public MessageError {
  public:
    FileError(MessageId id, const std::string& path, int error);
    std::error_code code() const noexcept { return code_; }

  private:
    std::error_code code_;
};

// True when `path` names an existing file that is not a folder.
bool FileExists(const std::string& path);

// Size of an open file in bytes, or -1 when it cannot be read.
std::int64_t FileSize(int fd);

// What tells one version of a file from another: the file itself (device
// and inode), its size and when it was last written. A file replaced by
// another (saved anew, renamed over) or written in place no longer matches.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an open file; size -1 when it cannot be read.
FileIdentity IdentityOf(int fd);

// Reads exactly `size` bytes at `offset` of an open file, whatever its
// position; false when the file is shorter or cannot be read.
bool ReadAt(int fd, void* out, std::size_t size, std::uint64_t offset);

// Writes all `size` bytes at an open file's position; false with errno set
// when it cannot (ENOSPC for a write that takes nothing).
bool WriteAll(int fd, const void* data, std::size_t size);

// Removes a file; false when there was nothing to remove or it failed.
bool DeleteFile(const std::string& path);

// The system's temp folder, with a trailing '/'.
std::string TempFolder();

// The path of this user's folder in the temp folder ("tolvane-<uid>/").
std::string PrivateTempFolderPath();

// True when `path` is a real folder (not a link) that this user owns and
// nobody else may use.
bool IsPrivateFolder(const std::string& path);

// This user's folder in the temp folder, created with mode 0700 when missing.
// Empty when something else is under that name (another user's folder, a
// link, a folder open to others): the name is predictable, so anyone could
// have put it there. Throws std::system_error when it cannot be created.
std::string PrivateTempFolder();

}  // namespace tolvane
