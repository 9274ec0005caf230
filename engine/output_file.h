// The job's output file, written beside its final place and moved there only
// when complete, so a stopped or failed run leaves any earlier file untouched.
#pragma once

#include <string>

#include "platform/files.h"

namespace tolvane {

class OutputFile {
  public:
    // Creates a new temporary file in the folder of `path`. Throws
    // std::system_error ("cannot create '<path>': <reason>") when the folder
    // does not exist or cannot be written, or when `path` is a folder or a
    // file we may not replace. Nothing is written then.
    static OutputFile Create(const std::string& path);

    OutputFile(OutputFile&& other) noexcept
        : target_(std::move(other.target_)),
          temp_(std::move(other.temp_)),
          file_(std::move(other.file_)),
          done_(other.done_) {
        other.done_ = true;
    }
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();  // discards the temporary unless committed

    int fd() const { return file_.get(); }
    // Renames the temporary over the target, flushing the data to disk first
    // when an earlier file is being replaced.
    // Throws std::system_error on failure; the temporary is then removed.
    void Commit();
    // Closes and removes the temporary; the target stays as it was.
    void Discard() noexcept;

  private:
    OutputFile(std::string target, std::string temp, FileHandle file, bool replaces)
        : target_(std::move(target)),
          temp_(std::move(temp)),
          file_(std::move(file)),
          replaces_(replaces) {}

    std::string target_;
    std::string temp_;
    FileHandle file_;
    bool replaces_ = false;  // an earlier file exists at the target
    bool done_ = false;
};

}  // namespace tolvane
