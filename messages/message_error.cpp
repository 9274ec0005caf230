/*
 * Turns a std::exception into a Message, wrapping foreign text as a Reason.
 */
#include "messages/message_error.h"

#include <utility>

#include "messages/message_ids.h"

namespace tolvane {

// The base is initialised first, so English() runs before the message is moved from.
MessageError::MessageError(Message message)
    : std::runtime_error(message.English()), message_(std::move(message)) {}

Message MessageOf(const std::exception& error) {
    if (const auto* said = dynamic_cast<const MessageError*>(&error)) return said->What();
    return Say(MessageId::AsItCame, Reason(error.what()));
}

}  // namespace tolvane
