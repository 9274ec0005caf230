// Types shared by the conversion job, the resize pass and their hosts.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// Progress callback: a text, a total and a done count. A plain function, so a
// host keeps whatever state it needs itself.
using ProgressProc = void (*)(const std::string& text, std::int32_t total, std::int32_t done);

}  // namespace tolvane
