// Where a file is about to be written: its folder, held open, and its name
// in that folder, found once by walking the path a component at a time.
//
// Symbolic links on the way are followed as the kernel follows them with
// fs.protected_symlinks set, whatever the machine's own setting: in a sticky
// folder that others may write (the system temp folder, a shared drop
// folder), a link is followed only when it belongs to this user or to the
// folder's owner. Anyone may plant a link there, and following it would let
// them choose which of our files is replaced.
//
// Once found, the place does not move: the folder is held by a descriptor,
// and whatever later appears under the name (a link too) is replaced by
// name, never followed.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

#include "messages/message_error.h"
#include "platform/files.h"

namespace tolvane {

// A link that this user's writes must not follow: the error's message names
// the path and says why.
class UnsafeLinkError : public MessageError {
  public:
    explicit UnsafeLinkError(const std::string& path);
};

struct WritePlace {
    FileHandle folder;  // opened with O_PATH: for the *at() calls
    std::string name;   // in `folder`; never "", "." or ".."
    // The path as the user gave it, or where its links led (for messages).
    std::string shown;
};

// Finds where `path` would be written. The last component may be missing
// (a new file), or a link to a missing file (then the link itself is the
// place, as a new file would replace it). Throws UnsafeLinkError for a link
// that must not be followed, and std::system_error ("cannot create
// '<path>': <reason>") when a folder on the way is missing or cannot be
// searched, or the path names a folder.
WritePlace FindWritePlace(const std::string& path);

}  // namespace tolvane
