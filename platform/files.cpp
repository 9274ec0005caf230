/*
 * Wraps POSIX file calls so that descriptors close themselves and failures come back as values, or
 * as a FileError when the private folder cannot be made. OpenForReading and WhyNotReadable go
 * through one opening routine, so the reason given comes from the same checks as the open. Apart
 * from the lock an open handle holds, nothing is kept between calls.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "messages/message_error.h"
#include "messages/message_ids.h"

namespace tolvane {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would close its descriptor and leave it
    // empty.
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

FileHandle::~FileHandle() {
    reset();
}

void FileHandle::reset() {
    if (fd_ >= 0) ::close(fd_);
    // Marked empty so that the destructor, or a second call, does not close a number the system
    // has since given to another file.
    fd_ = -1;
}

namespace {

// The one way a source is opened; when it fails, `why` (if given) says why
// in a few words.
FileHandle OpenShared(const std::string& path, std::optional<Message>* why) {
    auto fail = [why](Message reason) {
        if (why) *why = std::move(reason);
        return FileHandle();
    };
    if (path.empty()) return fail(Say(MessageId::EmptyFileName));
    // O_NONBLOCK keeps a FIFO or device under a picture's name from blocking
    // the open; anything but a regular file is refused. It has no effect on
    // reads of regular files.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file) {
        if (errno == ENOENT) return fail(Say(MessageId::NoSuchFile));
        if (errno == EACCES) return fail(Say(MessageId::PermissionDenied));
        return fail(Say(MessageId::AsItCame, Reason(std::strerror(errno))));
    }
    struct stat st {};
    if (::fstat(file.get(), &st) != 0)
        return fail(Say(MessageId::AsItCame, Reason(std::strerror(errno))));
    if (!S_ISREG(st.st_mode)) return fail(Say(MessageId::NotARegularFile));
    // LOCK_NB makes a conflicting lock fail at once instead of waiting. Returning then destroys
    // `file`, which closes the descriptor.
    if (::flock(file.get(), LOCK_SH | LOCK_NB) != 0)
        return fail(Say(MessageId::LockedByAnotherProgram));
    return file;
}

}  // namespace

FileHandle OpenForReading(const std::string& path) {
    return OpenShared(path, nullptr);
}

FileError::FileError(MessageId id, const std::string& path, int error)
    : MessageError(Say(id, Name(path), Reason(std::strerror(error)))),
      code_(error, std::generic_category()) {}

std::optional<Message> WhyNotReadable(const std::string& path) {
    std::optional<Message> why;
    // The returned handle is dropped at once, closing the file and its lock, so a later open may
    // still turn out differently.
    OpenShared(path, &why);
    return why;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a missing file counts as absent.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::int64_t FileSize(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

FileIdentity IdentityOf(int fd) {
    struct stat st {};
    // Two failed lookups compare equal, both having size -1.
    if (::fstat(fd, &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

bool ReadAt(int fd, void* out, std::size_t size, std::uint64_t offset) {
    auto* to = static_cast<char*>(out);
    while (size > 0) {
        // pread may return less than asked: 60 of 100 bytes at offset 40 leaves 40 to read at 100.
        // Zero means the end of the file, and `out` may then be partly filled.
        const ssize_t n = ::pread(fd, to, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        to += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* from = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, from, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // A write that returns 0 sets no errno, so one is supplied for callers that report it.
            errno = ENOSPC;
            return false;
        }
        from += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::string TempFolder() {
    std::error_code ec;
    std::string dir = std::filesystem::temp_directory_path(ec).string();
    if (ec || dir.empty()) dir = "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}

std::string PrivateTempFolderPath() {
    return TempFolder() + "tolvane-" + std::to_string(::getuid()) + '/';
}

bool IsPrivateFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

std::string PrivateTempFolder() {
    std::string dir = PrivateTempFolderPath();
    // The slash must go before the check: with it, lstat would follow a link to a folder and
    // report the folder instead.
    dir.pop_back();
    // EEXIST is the usual result once the folder has been made, so the check below decides whether
    // it can be used.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        throw FileError(MessageId::CannotCreateTempFolder, dir, errno);
    }
    // Another user may have planted something under our name.
    return IsPrivateFolder(dir) ? dir + '/' : std::string();
}

}  // namespace tolvane
