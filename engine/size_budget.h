// A PDF's bytes shared among its pictures so that every picture keeps as
// much as the others per pixel: pictures that take no more than that stay
// as they are, the others are coded again into their share.
#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// Each picture's share of `budget`: min(bytes[i], L * pixels[i]), with the
// bytes a pixel L as high as the budget allows (the shares sum to at most
// `budget`). Every share is at least one byte a hundred pixels.
std::vector<std::uint64_t> ShareBytes(const std::vector<std::uint64_t>& bytes,
                                      const std::vector<double>& pixels, std::uint64_t budget);

}  // namespace tolvane
