// A picture that cannot be read, decoded or written: which file, and why,
// as fields. The message is made from them here, so nothing reads a message
// back to find the file in it.
#pragma once

#include <optional>
#include <string>

#include "messages/message_error.h"

namespace tolvane {

class PictureError : public MessageError {
  public:
    // "'file': why".
    PictureError(const std::string& file, Message why);
    // The same, `why` being a library's own words (libjpeg's), shown as
    // they come.
    static PictureError LibrarySays(const std::string& file, const std::string& why);
    // What kept the file itself from being read: "cannot open 'file': why",
    // "cannot read 'file'".
    static PictureError CannotOpen(const std::string& file, const std::optional<Message>& why);
    static PictureError CannotRead(const std::string& file);

    const std::string& File() const noexcept { return file_; }
    // Why, without the file's name: for a list that names the file itself.
    const Message& Why() const noexcept { return why_; }

  protected:
    PictureError(std::string file, Message why, Message message);

  private:
    std::string file_;
    Message why_;
};

// Why `error` happened, without the file's name where it is a PictureError
// (whose file the caller names itself); any other error's message.
Message ReasonOf(const std::exception& error);

// Decoding a JPEG failed; the same fields.
using JpegError = PictureError;

// A JPEG file we write could not be written: no file is named (the caller
// knows which it was), and the message is the system's or libjpeg's reason
// alone ("No space left on device").
class JpegWriteError : public PictureError {
  public:
    explicit JpegWriteError(const std::string& why);
};

}  // namespace tolvane
