/*
 * Builds picture errors from a full message, kept by the base class, and a separate reason; the
 * constructors and factories all end in the three-argument constructor, and ReasonOf later picks
 * the reason alone.
 */
#include "imaging/picture_error.h"

#include <utility>

#include "messages/message_ids.h"

namespace tolvane {

// `why` is copied, not moved: the arguments are evaluated in no fixed order, and Said(why) reads
// it too.
PictureError::PictureError(const std::string& file, Message why)
    : PictureError(file, why, Say(MessageId::NamedReason, Name(file), Said(why))) {}

PictureError PictureError::LibrarySays(const std::string& file, const std::string& why) {
    return {file, Say(MessageId::AsItCame, Reason(why))};
}

PictureError::PictureError(std::string file, Message why, Message message)
    : MessageError(std::move(message)), file_(std::move(file)), why_(std::move(why)) {}

PictureError PictureError::CannotOpen(const std::string& file, const std::optional<Message>& why) {
    // Three values choose the protected constructor; two would wrap the reason in NamedReason
    // instead.
    if (!why) return {file, Say(MessageId::CannotBeOpened), Say(MessageId::CannotOpen, Name(file))};
    return {file, Say(MessageId::CannotBeOpenedBecause, Said(*why)),
            Say(MessageId::CannotOpenBecause, Name(file), Said(*why))};
}

PictureError PictureError::CannotRead(const std::string& file) {
    return {file, Say(MessageId::CannotBeRead), Say(MessageId::CannotRead, Name(file))};
}

JpegWriteError::JpegWriteError(const std::string& why)
    : PictureError({}, Say(MessageId::AsItCame, Reason(why)),
                   Say(MessageId::AsItCame, Reason(why))) {}

Message ReasonOf(const std::exception& error) {
    // The pointer cast gives null for other errors rather than throwing; a JpegWriteError matches
    // as a derived class.
    if (const auto* picture = dynamic_cast<const PictureError*>(&error)) return picture->Why();
    return MessageOf(error);
}

}  // namespace tolvane
