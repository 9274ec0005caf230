// A scan made bilevel, coded with CCITT Group 4 (the coding fax machines
// and archives use, and a PDF reads as it is) through libtiff.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tolvane {

// Writes bilevel rows (packed, 1 black) as one CCITT Group 4 strip in a new
// TIFF at `path`, and gives where the strip lies in it.
class G4Writer {
  public:
    G4Writer(const std::string& path, const std::string& source, int width, int height);
    ~G4Writer();
    G4Writer(const G4Writer&) = delete;
    G4Writer& operator=(const G4Writer&) = delete;
    void Row(const std::uint8_t* bits);
    // Closes the file; offset and length of the coded strip in it.
    void Finish(std::uint64_t& offset, std::uint64_t& length);

  private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace tolvane
