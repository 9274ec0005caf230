// How a short-lived process keeps the memory it frees.
#pragma once

namespace tolvane {

// Keeps freed memory in the process for the next picture instead of giving
// it back to the system at once: the pictures of a run are decoded one
// after another into buffers of the same few sizes, and fresh pages from
// the system cost a fault and a clearing each (a tenth of the time of a run
// of HEIC photos). For a process that ends with its run, not for one that
// stays open between runs.
void KeepFreedMemoryForReuse();

}  // namespace tolvane
