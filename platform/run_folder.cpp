#include "platform/run_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "messages/message_ids.h"

namespace tolvane {
namespace {

constexpr char kPrefix[] = "run-";

// Opens a folder without following a link and takes its exclusive lock
// without waiting; an invalid handle when either fails.
FileHandle LockFolder(int parent, const char* name) {
    FileHandle dir(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir) return {};
    if (::flock(dir.get(), LOCK_EX | LOCK_NB) != 0) return {};
    return dir;
}

// Removes the entries of an open folder (the copies: plain files; nothing
// of ours nests deeper) and then the folder itself.
void RemoveLockedFolder(int parent, const char* name, int dirFd) {
    const int scan = ::dup(dirFd);
    if (scan >= 0) {
        if (DIR* d = ::fdopendir(scan)) {
            std::vector<std::string> names;
            while (const dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    names.emplace_back(e->d_name);
            }
            ::closedir(d);
            for (const std::string& n : names) ::unlinkat(dirFd, n.c_str(), 0);
        } else {
            ::close(scan);
        }
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// "<index>.jpg" straight in the user's folder: a copy written there by a
// version that had no run folders, and left behind by it.
bool IsLooseCopy(const char* name) {
    const char* p = name;
    while (*p >= '0' && *p <= '9') ++p;
    return p != name && std::strcmp(p, ".jpg") == 0;
}

// "tolvane-<uid>-run-": a run folder straight in the temp folder, for when
// this user's folder there is not ours to use.
std::string LoosePrefix() {
    return "tolvane-" + std::to_string(::getuid()) + "-" + kPrefix;
}

// Removes the folders named `prefix`... in `folder` that no live run holds;
// in the user's own folder also the loose copies of old versions.
int RemoveAbandoned(const std::string& folder, const std::string& prefix, bool ownFolder) {
    FileHandle parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent) return 0;
    std::vector<std::string> candidates;
    {
        const int scan = ::dup(parent.get());
        if (scan < 0) return 0;
        DIR* d = ::fdopendir(scan);
        if (!d) {
            ::close(scan);
            return 0;
        }
        while (const dirent* e = ::readdir(d)) {
            if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0)
                candidates.emplace_back(e->d_name);
            else if (ownFolder && IsLooseCopy(e->d_name))
                ::unlinkat(parent.get(), e->d_name, 0);
        }
        ::closedir(d);
    }
    int removed = 0;
    for (const std::string& name : candidates) {
        // A live run holds the lock; a free lock means its run is gone. In a
        // shared folder, only what is this user's and closed to others.
        FileHandle dir = LockFolder(parent.get(), name.c_str());
        struct stat st {};
        if (!dir || ::fstat(dir.get(), &st) != 0 || st.st_uid != ::getuid() ||
            (st.st_mode & 077) != 0)
            continue;
        RemoveLockedFolder(parent.get(), name.c_str(), dir.get());
        ++removed;
    }
    return removed;
}

}  // namespace

RunFolderError::RunFolderError(RunFolderStep step, const std::string& why)
    // A failure no one gave a reason for is the disk's.
    : RunFolderError(step,
                     Say(MessageId::AsItCame, Reason(why.empty() ? std::strerror(EIO) : why))) {}

RunFolderError::RunFolderError(RunFolderStep step, const Message& why)
    : MessageError([&] {
          std::string folder = TempFolder();
          if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
          const MessageId id = step == RunFolderStep::Write ? MessageId::CannotWriteInTempFolder
                               : step == RunFolderStep::ReadBack
                                   ? MessageId::CannotReadBackInTempFolder
                                   : MessageId::CannotMakeRunFolder;
          return Say(id, Name(folder), Said(why));
      }()) {}

int RemoveAbandonedRunFolders(const std::string& userFolder) noexcept {
    try {
        return RemoveAbandoned(userFolder, kPrefix, true);
    } catch (...) {
        return 0;
    }
}

int RemoveAbandonedRunFolders() noexcept {
    try {
        int removed = 0;
        const std::string user = PrivateTempFolderPath();
        if (IsPrivateFolder(user.substr(0, user.size() - 1)))
            removed += RemoveAbandoned(user, kPrefix, true);
        removed += RemoveAbandoned(TempFolder(), LoosePrefix(), false);
        return removed;
    } catch (...) {
        return 0;
    }
}

RunFolder RunFolder::Create() {
    RemoveAbandonedRunFolders();
    // This user's folder, or where that name is taken by something that is
    // not ours, a folder straight in the temp folder, its name as hard to
    // guess as any.
    std::string user;
    try {
        user = PrivateTempFolder();
    } catch (const FileError& e) {
        throw RunFolderError(RunFolderStep::MakeFolder, e.code().message());
    }
    const std::string parentPath = user.empty() ? TempFolder() : user;
    const std::string prefix = user.empty() ? LoosePrefix() : std::string(kPrefix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = parentPath + prefix + "XXXXXX";
        if (::mkdtemp(path.data()) == nullptr)
            throw RunFolderError(RunFolderStep::MakeFolder, std::strerror(errno));
        // Between mkdtemp and the lock, another run's clean-up may take the
        // new folder for an abandoned one: then the lock fails or the folder
        // is gone by the time we hold it, and we start again.
        const std::string name = path.substr(parentPath.size());
        FileHandle parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parent) throw RunFolderError(RunFolderStep::MakeFolder, std::strerror(errno));
        FileHandle lock = LockFolder(parent.get(), name.c_str());
        struct stat held {
        }, named{};
        if (!lock || ::fstat(lock.get(), &held) != 0 || held.st_nlink == 0 ||
            ::fstatat(parent.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            held.st_ino != named.st_ino || held.st_dev != named.st_dev)
            continue;
        return RunFolder(path + '/', std::move(lock));
    }
    throw RunFolderError(RunFolderStep::MakeFolder, std::strerror(EEXIST));
}

RunFolder::~RunFolder() {
    if (!lock_ || path_.empty()) return;
    std::string folder = path_.substr(0, path_.size() - 1);
    const auto slash = folder.rfind('/');
    FileHandle parent(::open(folder.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent) RemoveLockedFolder(parent.get(), folder.c_str() + slash + 1, lock_.get());
    lock_.reset();
}

}  // namespace tolvane
