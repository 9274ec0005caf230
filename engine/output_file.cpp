#include "engine/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <system_error>

namespace tolvane {
namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, int err) {
    throw std::system_error(err, std::generic_category(), "cannot create '" + path + "'");
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

OutputFile OutputFile::Create(const std::string& path) {
    std::string target = path;
    struct stat st {};
    bool exists = ::lstat(target.c_str(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        // Replace the file the link points at, not the link itself.
        char resolved[PATH_MAX];
        if (::realpath(target.c_str(), resolved) != nullptr) target = resolved;
        exists = ::stat(target.c_str(), &st) == 0;
    }
    if (exists) {
        if (S_ISDIR(st.st_mode)) ThrowCannotCreate(path, EISDIR);
        // A read-only file is refused as it would be by opening it for writing.
        if (::access(target.c_str(), W_OK) != 0) ThrowCannotCreate(path, errno);
    }
    const std::string folder = FolderOf(target);
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0) ThrowCannotCreate(path, errno);
    if (!S_ISDIR(folderStat.st_mode)) ThrowCannotCreate(path, ENOTDIR);

    // The temporary gets the umask's permissions (0666 filtered), or those of
    // the file it will replace.
    std::random_device random;
    const std::string stem = folder + "/." + NameOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = stem + std::to_string(random() % 1000000000u) + ".part";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) ThrowCannotCreate(path, errno);
        FileHandle file(fd);
        if (exists) (void)::fchmod(fd, st.st_mode & 07777);
        return OutputFile(target, std::move(temp), std::move(file), exists);
    }
    ThrowCannotCreate(path, EEXIST);
}

void OutputFile::Commit() {
    // When the rename will replace an earlier file, the new data must be on
    // disk first, or a crash right after the rename could leave neither the
    // old file nor a complete new one. With nothing to replace there is
    // nothing to lose, and the flush (the largest cost of a run) is skipped.
    const bool flush = replaces_;
    if ((flush && ::fsync(file_.get()) != 0) || ::close(file_.release()) != 0) {
        const int err = errno;
        Discard();
        throw std::system_error(err, std::generic_category(), "cannot write '" + target_ + "'");
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        Discard();
        throw std::system_error(err, std::generic_category(), "cannot replace '" + target_ + "'");
    }
    done_ = true;
}

void OutputFile::Discard() noexcept {
    if (done_) return;
    file_.reset();
    ::unlink(temp_.c_str());
    done_ = true;
}

OutputFile::~OutputFile() {
    Discard();
}

}  // namespace tolvane
