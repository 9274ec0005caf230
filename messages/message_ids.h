// The ids of the engine's messages, one for each line of
// messages/message_table.h.
#pragma once

#include <cstdint>

#include "messages/message.h"

namespace tolvane {

enum class MessageId : std::uint16_t {
#define TOLVANE_MESSAGE(id, text) id,
#include "messages/message_table.h"
#undef TOLVANE_MESSAGE
};

}  // namespace tolvane
