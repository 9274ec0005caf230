// A picture that cannot be read, decoded or written: which file, and why,
// as fields. Every message is made from them here, so nothing reads a
// message back to find the file in it.
#pragma once

#include <stdexcept>
#include <string>

namespace tolvane {

class PictureError : public std::runtime_error {
  public:
    // "'file': reason".
    PictureError(const std::string& file, const std::string& reason);
    // What kept the file itself from being read: "cannot open 'file': why",
    // "cannot read 'file'".
    static PictureError CannotOpen(const std::string& file, const std::string& why);
    static PictureError CannotRead(const std::string& file);
    // "cannot read `what` of 'file'`where`": a file of the run's own.
    static PictureError CannotRead(const std::string& what, const std::string& file,
                                   const std::string& where);
    // A file of the run's own made from `file` could not be written:
    // "cannot write `what` of 'file'`where`: why".
    static PictureError CannotWrite(const std::string& what, const std::string& file,
                                    const std::string& where, const std::string& why);

    const std::string& File() const noexcept { return file_; }
    // Why, without the file's name: for a list that names the file itself.
    const std::string& Reason() const noexcept { return reason_; }

  protected:
    PictureError(std::string file, std::string reason, const std::string& message);

  private:
    std::string file_, reason_;
};

// Why `error` happened, without the file's name where it is a PictureError
// (whose file the caller names itself); any other error's message.
std::string ReasonOf(const std::exception& error);

// Decoding a JPEG failed; the same fields.
using JpegError = PictureError;

// A JPEG file we write could not be written: no file is named (the caller
// knows which it was), and the message is the reason alone ("No space left
// on device").
class JpegWriteError : public PictureError {
  public:
    explicit JpegWriteError(const std::string& why) : PictureError({}, why, why) {}
};

}  // namespace tolvane
