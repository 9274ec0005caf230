#include "resize/resize_pass.h"

#include <stdexcept>

namespace tolvane {

std::atomic<bool> ResizeStopRequested{false};

bool ResizeJpegsToTemp(const std::vector<std::string>&, std::vector<std::string>&, ProgressProc,
                       std::uint8_t, std::uint16_t, std::uint16_t, std::uint8_t) {
    throw std::runtime_error("resizing is not available yet");
}

bool ResizeJpegFile(const std::string&, const std::string&, std::uint8_t, std::uint16_t,
                    std::uint16_t, std::uint8_t) {
    throw std::runtime_error("resizing is not available yet");
}

}  // namespace tolvane
