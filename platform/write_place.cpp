#include "platform/write_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <optional>

#include "messages/message_ids.h"

namespace tolvane {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

[[noreturn]] void ThrowCannotCreate(const std::string& path, int err) {
    throw FileError(MessageId::CannotCreate, path, err);
}

FileHandle OpenFolder(int at, const char* name) {
    return FileHandle(::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
}

// Puts the components of `path` in front of `todo`, in order.
void PushComponents(const std::string& path, std::deque<std::string>& todo) {
    std::deque<std::string> parts;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        std::string part = path.substr(at, slash - at);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        at = slash + 1;
    }
    todo.insert(todo.begin(), parts.begin(), parts.end());
}

// What the kernel's protected_symlinks allows: a link in a sticky folder
// that others may write is followed only when its owner is the follower or
// the folder's owner.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

std::string ReadLink(int folder, const std::string& name, const std::string& path) {
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    if (n < 0) ThrowCannotCreate(path, errno);
    if (static_cast<std::size_t>(n) >= target.size()) ThrowCannotCreate(path, ENAMETOOLONG);
    target.resize(static_cast<std::size_t>(n));
    return target;
}

// Where the descriptor `folder` is now, for messages; empty when unknown.
std::string FolderPath(int folder) {
    std::string path(PATH_MAX, '\0');
    const std::string self = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t n = ::readlink(self.c_str(), path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(n));
    return path;
}

// A link that stood as the last component: should what it leads to be
// missing, it is replaced itself, as a new file would be.
struct Link {
    FileHandle folder;
    std::string name;
};
struct Links {
    int count = 0;
    std::optional<Link> first;
};

// Follows the link `part` (of `st`) in `folder`: its target's components
// go in front of `todo`, and an absolute one starts again at "/". Throws
// for a link that must not be followed, or too many.
void Follow(FileHandle& folder, const std::string& part, const struct stat& st, bool last,
            const std::string& path, Links& links, std::deque<std::string>& todo) {
    struct stat where {};
    if (::fstat(folder.get(), &where) != 0) ThrowCannotCreate(path, errno);
    if (!MayFollow(st, where)) throw UnsafeLinkError(path);
    if (++links.count > kMostLinks) ThrowCannotCreate(path, ELOOP);
    const std::string target = ReadLink(folder.get(), part, path);
    if (target.empty()) ThrowCannotCreate(path, ENOENT);
    if (last && !links.first) {
        FileHandle here(::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0));
        if (!here) ThrowCannotCreate(path, errno);
        links.first = Link{std::move(here), part};
    }
    if (target.front() == '/') {
        folder = OpenFolder(AT_FDCWD, "/");
        if (!folder) ThrowCannotCreate(path, errno);
    }
    PushComponents(target, todo);
    if (todo.empty()) ThrowCannotCreate(path, EISDIR);  // a link to "/"
}

}  // namespace

UnsafeLinkError::UnsafeLinkError(const std::string& path)
    : MessageError(Say(MessageId::LinkNotFollowed, Name(path))) {}

WritePlace FindWritePlace(const std::string& path) {
    if (path.empty()) ThrowCannotCreate(path, ENOENT);
    if (path.back() == '/') ThrowCannotCreate(path, EISDIR);
    std::deque<std::string> todo;
    PushComponents(path, todo);
    FileHandle folder = OpenFolder(AT_FDCWD, path.front() == '/' ? "/" : ".");
    if (!folder) ThrowCannotCreate(path, errno);
    // The links followed so far, and the first that stood as the last
    // component.
    Links links;
    while (!todo.empty()) {
        const std::string part = std::move(todo.front());
        todo.pop_front();
        const bool last = todo.empty();
        if (part == "..") {
            if (last) ThrowCannotCreate(path, EISDIR);
            folder = OpenFolder(folder.get(), "..");
            if (!folder) ThrowCannotCreate(path, errno);
            continue;
        }
        struct stat st {};
        if (::fstatat(folder.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && links.first)
                return {std::move(links.first->folder), links.first->name, path};
            if (!last || errno != ENOENT) ThrowCannotCreate(path, errno);
            return {std::move(folder), part, path};  // a new file
        }
        if (S_ISLNK(st.st_mode)) {
            Follow(folder, part, st, last, path, links, todo);
            continue;
        }
        if (last) {
            if (S_ISDIR(st.st_mode)) ThrowCannotCreate(path, EISDIR);
            std::string shown = path;
            if (links.count > 0)
                if (const std::string at = FolderPath(folder.get()); !at.empty())
                    shown = (at == "/" ? "" : at) + "/" + part;
            return {std::move(folder), part, std::move(shown)};
        }
        if (!S_ISDIR(st.st_mode)) ThrowCannotCreate(path, ENOTDIR);
        folder = OpenFolder(folder.get(), part.c_str());
        if (!folder) ThrowCannotCreate(path, errno);
    }
    ThrowCannotCreate(path, EISDIR);  // "/" or "." alone
}

}  // namespace tolvane
