/*
 * Keeps a run's distinct colour profiles in the order they came. A profile's position is both the
 * index Add returns and the one Write hands to the layout for its object, so the list only grows.
 */
#include "engine/colour_profiles.h"

#include <string>
#include <string_view>

#include "engine/pdf_document.h"

namespace tolvane {

int ProfileColours(const std::vector<std::uint8_t>& icc) {
    // An ICC header is 128 bytes, with the colour space's signature at offset 16.
    if (icc.size() < 128) return 0;
    const std::string_view space(reinterpret_cast<const char*>(icc.data()) + 16, 4);
    return space == "RGB " ? 3 : space == "GRAY" ? 1 : space == "CMYK" ? 4 : 0;
}

std::int32_t ColourProfiles::Add(const std::vector<std::uint8_t>& icc, int colours) {
    if (colours == 0 || ProfileColours(icc) != colours) return -1;
    for (std::size_t k = 0; k < profiles_.size(); ++k)
        if (profiles_[k] == icc) return static_cast<std::int32_t>(k);
    profiles_.push_back(icc);
    return Count() - 1;
}

void ColourProfiles::Write(PdfObjects& objects) const {
    for (std::size_t k = 0; k < profiles_.size(); ++k) {
        const auto& icc = profiles_[k];
        WriteProfile(objects, objects.Layout().Profile(static_cast<std::int32_t>(k)), icc,
                     ProfileColours(icc));
    }
}

}  // namespace tolvane
