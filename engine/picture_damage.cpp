#include "engine/picture_damage.h"

#include "engine/message_ids.h"

namespace tolvane {

Message DamageNote(const std::string& damage) {
    if (damage == kJpegEndsEarly) return Say(MessageId::EndsEarlyNote);
    return Say(MessageId::DamagedNote, Reason(damage));
}

Message DamageWarning(const std::string& source, const std::string& damage) {
    if (damage == kJpegEndsEarly) return Say(MessageId::EndsEarly, Name(source));
    return Say(MessageId::Damaged, Name(source), Reason(damage));
}

std::string WhyDamaged(const std::string& damage) {
    return damage == kJpegEndsEarly ? "it ends early" : "it is damaged (" + damage + ")";
}

}  // namespace tolvane
