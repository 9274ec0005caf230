// A private folder for one run's temporary files, inside this user's folder
// in the temp folder ("tolvane-<uid>/run-XXXXXX/"); when something that is
// not ours sits at that predictable name, straight in the temp folder
// ("tolvane-<uid>-run-XXXXXX/").
//
// Runs never share it: the name is made unique and the folder is created
// atomically with mode 0700. The run holds an exclusive lock on it while it
// lives and removes it with everything in it when it ends. A run that was
// killed cannot do that, so every new run first removes the folders whose
// lock nobody holds any more.
#pragma once

#include <stdexcept>
#include <string>

#include "messages/message_error.h"
#include "platform/files.h"

namespace tolvane {

// The run's own folder failed it: no space left, a read-only or vanished
// temp folder, an input/output error. The machine's fault, never a
// picture's: the run ends ("writing failed"), and no picture is left out
// for it. The message names the temp folder and the reason: "cannot write
// in the temp folder '/tmp': No space left on device".
enum class RunFolderStep { Write, ReadBack, MakeFolder };
class RunFolderError : public MessageError {
  public:
    // `why`: the system's or a library's reason.
    RunFolderError(RunFolderStep step, const std::string& why);
    RunFolderError(RunFolderStep step, const Message& why);
};

class RunFolder {
  public:
    // Removes the folders of runs that are gone, then makes a fresh one.
    // Throws RunFolderError when that fails.
    static RunFolder Create();

    RunFolder(RunFolder&&) noexcept = default;
    RunFolder& operator=(RunFolder&&) = delete;
    ~RunFolder();  // removes the folder and the files in it

    // With a trailing '/'.
    const std::string& Path() const { return path_; }

  private:
    RunFolder(std::string path, FileHandle lock) : path_(std::move(path)), lock_(std::move(lock)) {}

    std::string path_;
    FileHandle lock_;  // the folder itself, opened and locked
};

// Removes the run folders in `userFolder` that no live run holds, and loose
// copies left there by versions without run folders; returns how many
// folders it removed. Never throws.
int RemoveAbandonedRunFolders(const std::string& userFolder) noexcept;

// The same for every place this user's runs keep their folders: this user's
// folder in the temp folder (when it is ours) and the temp folder itself.
// Every run does it first, and so does the window when it starts.
int RemoveAbandonedRunFolders() noexcept;

}  // namespace tolvane
