#pragma once

#include <malloc.h>

/// Left alone, the allocator keeps the pages of a small run for the next one but returns those of a large
/// run, so that only the large one would pay for fresh pages each time.
inline void keepHeapWarm() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_MAX, 0);
}
