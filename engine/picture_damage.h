// What the program says of a picture found damaged but still usable: a
// JPEG that ends before its end marker, or one libjpeg warns of.
#pragma once

#include <string>

#include "messages/message.h"

namespace tolvane {

// libjpeg's warning for a file that ends before its end marker.
inline constexpr const char* kJpegEndsEarly = "Premature end of JPEG file";

// What the report says of a JPEG that `damage` (libjpeg's warning) was
// found in: "'x.jpg' ends early: part of its page will be grey".
Message DamageWarning(const std::string& source, const std::string& damage);
// The same without the file's name: "ends early: part of its page will be grey".
Message DamageNote(const std::string& damage);
// Why such a file is left out when unusable files are: "it ends early".
Message WhyDamaged(const std::string& damage);

}  // namespace tolvane
