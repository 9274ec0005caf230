// tolvane-cli --check: what a run would make of each file, without writing.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"

namespace tolvane::cli {

// Prints a line per file to standard output: accepted, with what its header
// says, or refused and why; with `o.decode`, the damage a full decode finds.
// `shown[k]` is the name to print for `files[k]`. Returns kExitWritten when
// every file is accepted (and, with decode, sound), else kExitRefused.
int CheckFiles(const Options& o, const std::vector<std::string>& files,
               const std::vector<std::string>& shown);

}  // namespace tolvane::cli
