// A user's file read again after the run first looked at it must be that
// file, unchanged: the same file (not another one saved or renamed over
// it), of the same size, last written at the same moment. Whatever the run
// takes from it (its bytes, its pixels coded again, its text) then belongs
// to the picture the page was made for.
#pragma once

#include <string>

#include "engine/pdf_writer.h"
#include "platform/files.h"

namespace tolvane {

// "'<source>' was changed by another program during the run; convert
// again": the run ends as a failed write does.
class SourceChangedError : public PdfWriteError {
  public:
    explicit SourceChangedError(const std::string& source);
};

// `source`'s picture, in the file at `path`, cannot be opened to be read
// again; with the system's reason where there is one.
PdfWriteError CannotOpenSource(const std::string& source, const std::string& path);

// `path` opened again to be read: still the file that was read as `read`.
// Throws SourceChangedError naming `source` when it is not, and
// CannotOpenSource's error when it cannot be opened.
FileHandle ReopenUnchanged(const std::string& path, const FileIdentity& read,
                           const std::string& source);

// The open file is still as it was read as `read` (nothing wrote to it
// since); throws SourceChangedError naming `source` otherwise.
void ExpectUnchanged(int fd, const FileIdentity& read, const std::string& source);

// Runs `work` on `path` opened again (given its open file), which must be
// the file read as `read` before and after: what `work` read is that file.
template <class Work>
auto ReadUnchanged(const std::string& path, const FileIdentity& read, const std::string& source,
                   Work work) {
    const FileHandle file = ReopenUnchanged(path, read, source);
    auto result = work(file.get());
    ExpectUnchanged(file.get(), read, source);
    return result;
}

}  // namespace tolvane
