// The colour profiles a run keeps (--keep-icc): each distinct one once, as
// an ICC-based colour space the pages' images refer to.
#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

class PdfObjects;

// A profile's number of colours from its header (1 gray, 3 RGB, 4 CMYK);
// 0 for anything else.
int ProfileColours(const std::vector<std::uint8_t>& icc);

class ColourProfiles {
  public:
    // The index of `icc` among the run's profiles, added when new; -1 when
    // it is not a profile of `colours` colours (it would not fit the image).
    std::int32_t Add(const std::vector<std::uint8_t>& icc, int colours);
    std::int32_t Count() const { return static_cast<std::int32_t>(profiles_.size()); }
    // The bytes the profiles take.
    std::uint64_t Bytes() const {
        std::uint64_t sum = 0;
        for (const auto& p : profiles_) sum += p.size();
        return sum;
    }
    // Each profile's object (layout.Profile(k)): its dictionary and bytes.
    void Write(PdfObjects& objects) const;

  private:
    std::vector<std::vector<std::uint8_t>> profiles_;
};

}  // namespace tolvane
