#include "platform/memory_reuse.h"

#include <malloc.h>

namespace tolvane {

void KeepFreedMemoryForReuse() {
    // Blocks up to 32 MB (the most glibc allows here) come from the heap,
    // and the heap is not trimmed until 1 GB lies free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

}  // namespace tolvane
