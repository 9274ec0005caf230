// An error that carries what it says as a message (see messages/message.h):
// its what() is the English, and a front end says the message in its
// user's language by its id.
#pragma once

#include <exception>
#include <stdexcept>

#include "messages/message.h"

namespace tolvane {

class MessageError : public std::runtime_error {
  public:
    explicit MessageError(Message message);
    const Message& What() const noexcept { return message_; }

  private:
    Message message_;
};

// What `error` says: a MessageError's message, any other error's text as
// it comes.
Message MessageOf(const std::exception& error);

}  // namespace tolvane
