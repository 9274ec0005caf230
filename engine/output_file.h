// The job's output file, written beside its final place and moved there only
// when complete, so a stopped or failed run leaves any earlier file untouched.
//
// The new file is an unnamed temporary (O_TMPFILE) in the target's folder:
// it cannot outlive the process, whatever ends it. It gets a name only when
// it is complete: linked in under a short hidden name and renamed over the
// target at once. Where the file system has no unnamed files, a named
// temporary (".tolvane-XXXXXXXX.part") takes its place; the run holds a lock
// on it, and a later run writing into the same folder removes those whose
// run is gone.
//
// A target that exists and is not a regular file (a pipe, a terminal, a
// device, or a link to one) is written straight through, in order, without a
// temporary; "-" is standard output.
//
// The target's place is found once (see write_place.h: a link another user
// planted in a shared folder is refused), and every later step works in the
// folder held then: a link that appears at the name during the run is
// replaced, never followed.
#pragma once

#include <atomic>
#include <string>

#include "messages/message.h"
#include "platform/files.h"
#include "platform/write_place.h"

namespace tolvane {

// Whether `said` is the output's own failure: the PDF could not be made,
// written or put in place where it was to go.
bool IsOutputFailure(const Message& said);

class OutputFile {
  public:
    // Throws std::system_error ("cannot create '<path>': <reason>") when the
    // folder does not exist or cannot be written, or when `path` is a folder
    // or a file we may not replace. Nothing is written then.
    static OutputFile Create(const std::string& path);
    // The same for a place found earlier (FindWritePlace); `path` is what
    // the user named.
    static OutputFile Create(const std::string& path, WritePlace place);
    // Whether Create would write `path` straight through ("-", or an existing
    // pipe, terminal or device, also behind a link): such output cannot be
    // read back.
    static bool IsStream(const std::string& path);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();  // discards the temporary unless committed

    int fd() const { return file_.get(); }
    // True for a temporary, which can be read back before Commit; false for
    // what goes straight through.
    bool CanReadBack() const { return kind_ != Kind::Direct; }
    // Moves the complete file to the target, flushing the data to disk first
    // when an earlier file is being replaced. Throws std::system_error on
    // failure; the temporary is then removed.
    void Commit();
    // The disk flush Commit would make, made now (it may run on another
    // thread while this one reads the file back). Throws std::system_error.
    void Flush();
    // Closes and removes the temporary; the target stays as it was. (What
    // went straight through to a pipe or device cannot be taken back.)
    void Discard() noexcept;

  private:
    enum class Kind { Unnamed, Named, Direct };
    OutputFile(Kind kind, WritePlace place, std::string temp, FileHandle file, bool replaces)
        : kind_(kind),
          place_(std::move(place)),
          temp_(std::move(temp)),
          file_(std::move(file)),
          replaces_(replaces) {}
    const std::string& Shown() const { return place_.shown; }

    Kind kind_;
    WritePlace place_;  // Direct "-": no folder
    std::string temp_;  // the temporary's name in the folder, once it has one
    FileHandle file_;
    bool replaces_ = false;  // an earlier file exists at the target
    std::atomic<bool> flushed_{false};
    bool done_ = false;
};

}  // namespace tolvane
