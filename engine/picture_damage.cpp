/*
 * Words a picture's damage as a message, in three forms, of which only the warning names the
 * source. The value kJpegEndsEarly selects a fixed wording; any other text is passed on as the
 * reason.
 */
#include "engine/picture_damage.h"

#include "messages/message_ids.h"

namespace tolvane {

Message DamageNote(const std::string& damage) {
    if (damage == kJpegEndsEarly) return Say(MessageId::EndsEarlyNote);
    return Say(MessageId::DamagedNote, Reason(damage));
}

Message DamageWarning(const std::string& source, const std::string& damage) {
    if (damage == kJpegEndsEarly) return Say(MessageId::EndsEarly, Name(source));
    return Say(MessageId::Damaged, Name(source), Reason(damage));
}

Message WhyDamaged(const std::string& damage) {
    if (damage == kJpegEndsEarly) return Say(MessageId::ItEndsEarly);
    return Say(MessageId::ItIsDamaged, Reason(damage));
}

}  // namespace tolvane
