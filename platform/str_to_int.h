// Whole numbers typed by the user, parsed by the classic Pascal rules:
// leading blanks, an optional sign, then decimal digits or a hexadecimal
// number written $1F, 0x1F or 0X1F. Nothing may follow, and the value must
// fit 32 bits.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tolvane {

class ConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws ConvertError "'<text>' is not a valid integer value" on failure.
std::int32_t StrToInt(const std::string& text);

// The same without throwing; false on failure.
bool TryStrToInt(const std::string& text, std::int32_t& value);

}  // namespace tolvane
