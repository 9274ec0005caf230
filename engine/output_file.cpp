#include "engine/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

#include "messages/message_ids.h"

namespace tolvane {
namespace {

constexpr char kTempPrefix[] = ".tolvane-";
constexpr char kTempSuffix[] = ".part";

[[noreturn]] void ThrowCannotCreate(const std::string& path, int err) {
    throw FileError(MessageId::CannotCreate, path, err);
}

// A short hidden name that no other run uses: the temporary's name never
// grows with the target's, so any legal target name works.
std::string TempName() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = kTempPrefix;
    for (int i = 0; i < 8; ++i) name += kDigits[random() % 36];
    return name + kTempSuffix;
}

// Removes named temporaries of runs that are gone from `folder`: a live run
// holds a lock on its own.
void RemoveAbandonedTemporaries(int folder) {
    const int scan = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0) return;
    DIR* d = ::fdopendir(scan);
    if (!d) {
        ::close(scan);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const std::size_t len = std::strlen(e->d_name);
        if (std::strncmp(e->d_name, kTempPrefix, sizeof kTempPrefix - 1) == 0 &&
            len > sizeof kTempSuffix &&
            std::strcmp(e->d_name + len - (sizeof kTempSuffix - 1), kTempSuffix) == 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const std::string& name : names) {
        FileHandle file(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
        struct stat st {};
        if (file && ::fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, name.c_str(), 0);
    }
}

// Gives an unnamed temporary the name `name` in `folder` (a link there is
// not followed: the call fails with EEXIST). Through /proc first, which
// needs no privilege; then by AT_EMPTY_PATH, which works where /proc is not
// mounted for a user allowed to (root).
bool LinkUnnamed(int fd, int folder, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept
    : kind_(other.kind_),
      place_(std::move(other.place_)),
      temp_(std::move(other.temp_)),
      file_(std::move(other.file_)),
      replaces_(other.replaces_),
      done_(other.done_) {
    other.done_ = true;
}

bool OutputFile::IsStream(const std::string& path) {
    struct stat st {};
    return path == "-" ||
           (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode));
}

OutputFile OutputFile::Create(const std::string& path) {
    if (path == "-") {
        const int fd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) ThrowCannotCreate(path, errno);
        return OutputFile(Kind::Direct, WritePlace{{}, {}, path}, {}, FileHandle(fd), false);
    }
    return Create(path, FindWritePlace(path));
}

OutputFile OutputFile::Create(const std::string& path, WritePlace place) {
    const int folder = place.folder.get();
    const char* name = place.name.c_str();
    struct stat st {};
    const bool exists = ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    // A link that came after the place was found is replaced, not followed.
    if (exists && S_ISDIR(st.st_mode)) ThrowCannotCreate(path, EISDIR);
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        // A pipe, terminal or device: what the user streams into. It cannot
        // be replaced, only written.
        const int fd = ::openat(folder, name, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        if (fd < 0) ThrowCannotCreate(path, errno);
        return OutputFile(Kind::Direct, std::move(place), {}, FileHandle(fd), false);
    }
    // A read-only file is refused as it would be by opening it for writing.
    if (exists && S_ISREG(st.st_mode) && ::faccessat(folder, name, W_OK, AT_SYMLINK_NOFOLLOW) != 0)
        ThrowCannotCreate(path, errno);
    if (::faccessat(folder, ".", W_OK | X_OK, 0) != 0) ThrowCannotCreate(path, errno);

    // The new file gets the umask's permissions (0666 filtered), or those of
    // the file it will replace.
    const bool replaces = exists && S_ISREG(st.st_mode);
    auto adopt = [&](int fd) {
        if (replaces) (void)::fchmod(fd, st.st_mode & 07777);
    };
    const int unnamed = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        adopt(unnamed);
        return OutputFile(Kind::Unnamed, std::move(place), {}, FileHandle(unnamed), exists);
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
        ThrowCannotCreate(path, errno);

    RemoveAbandonedTemporaries(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = TempName();
        int fd = ::openat(folder, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) ThrowCannotCreate(path, errno);
        FileHandle file(fd);
        // Held until the process ends: tells later runs this one is alive.
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        adopt(fd);
        return OutputFile(Kind::Named, std::move(place), std::move(temp), std::move(file), exists);
    }
    ThrowCannotCreate(path, EEXIST);
}

bool IsOutputFailure(const Message& said) {
    return said.id == MessageId::CannotCreate || said.id == MessageId::CannotWriteBecause ||
           said.id == MessageId::CannotReplace;
}

void OutputFile::Commit() {
    if (done_) return;
    auto fail = [&](MessageId what, int err) {
        Discard();
        throw FileError(what, Shown(), err);
    };
    if (kind_ == Kind::Direct) {
        if (::close(file_.release()) != 0 && errno != EINTR)
            fail(MessageId::CannotWriteBecause, errno);
        done_ = true;
        return;
    }
    const int folder = place_.folder.get();
    // When the rename will replace an earlier file, the new data must be on
    // disk first, or a crash right after the rename could leave neither the
    // old file nor a complete new one. With nothing to replace there is
    // nothing to lose, and the flush (the largest cost of a run) is skipped.
    if (replaces_ && !flushed_ && ::fsync(file_.get()) != 0)
        fail(MessageId::CannotWriteBecause, errno);
    if (kind_ == Kind::Unnamed && !replaces_) {
        // Nothing to replace: the complete file takes its name at once (and
        // if something of that name came meanwhile, it is replaced as below).
        if (LinkUnnamed(file_.get(), folder, place_.name)) {
            if (::close(file_.release()) != 0) {
                const int err = errno;
                ::unlinkat(folder, place_.name.c_str(), 0);  // named by this run a moment ago
                fail(MessageId::CannotWriteBecause, err);
            }
            done_ = true;
            return;
        }
        if (errno != EEXIST) fail(MessageId::CannotWriteBecause, errno);
    }
    if (kind_ == Kind::Unnamed) {
        // Named for a moment only, then renamed over the target.
        for (int attempt = 0; temp_.empty() && attempt < 100; ++attempt) {
            std::string name = TempName();
            if (LinkUnnamed(file_.get(), folder, name))
                temp_ = std::move(name);
            else if (errno != EEXIST)
                fail(MessageId::CannotReplace, errno);
        }
        if (temp_.empty()) fail(MessageId::CannotReplace, EEXIST);
    }
    if (::close(file_.release()) != 0) fail(MessageId::CannotWriteBecause, errno);
    // A rename replaces whatever has the name, a link too, and follows none.
    if (::renameat(folder, temp_.c_str(), folder, place_.name.c_str()) != 0)
        fail(MessageId::CannotReplace, errno);
    done_ = true;
}

void OutputFile::Flush() {
    if (kind_ == Kind::Direct || !replaces_ || flushed_ || done_) return;
    if (::fsync(file_.get()) != 0) throw FileError(MessageId::CannotWriteBecause, Shown(), errno);
    flushed_ = true;
}

void OutputFile::Discard() noexcept {
    if (done_) return;
    file_.reset();
    if (!temp_.empty()) ::unlinkat(place_.folder.get(), temp_.c_str(), 0);
    done_ = true;
}

OutputFile::~OutputFile() {
    Discard();
}

}  // namespace tolvane
