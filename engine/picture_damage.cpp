#include "engine/picture_damage.h"

namespace tolvane {

std::string DamageNote(const std::string& damage) {
    if (damage == kJpegEndsEarly) return "ends early: part of its page will be grey";
    return "is damaged (" + damage + "): part of its page may look wrong";
}

std::string DamageWarning(const std::string& source, const std::string& damage) {
    return "'" + source + "' " + DamageNote(damage);
}

std::string WhyDamaged(const std::string& damage) {
    return damage == kJpegEndsEarly ? "it ends early" : "it is damaged (" + damage + ")";
}

}  // namespace tolvane
