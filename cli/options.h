// tolvane-cli's command line: what it asks for, and the exit codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/convert.h"

namespace tolvane::cli {

inline constexpr int kExitWritten = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitWriteFailed = 2;
inline constexpr int kExitStopped = 3;
inline constexpr int kExitUsage = 4;

struct Options {
    std::string output;
    std::vector<std::string> files;  // in order; "-" is standard input
    bool resize = false;
    std::uint16_t width = 0, height = 0;
    std::uint8_t quality = 100;
    std::uint8_t filter = 0;  // 0 selects Lanczos-3, nonzero the tent filter
    int jobs = 0;             // 0: one per hardware thread
    ConvertOptions convert;   // pages, orientation, grayscale, details, bookmarks
    bool check = false;       // --check: look at the files, write nothing
    bool decode = false;      // --check --decode: decode them fully too
};

// Parses the arguments; on --help or --version prints and exits with 0, on
// bad usage prints why and exits with kExitUsage. Names of a --from-file
// list are read here and put after the names on the command line.
Options ParseArguments(int argc, char** argv);

// Prints "tolvane-cli: <message>" and the hint to --help, and exits with
// kExitUsage.
[[noreturn]] void UsageError(const std::string& message);

}  // namespace tolvane::cli
