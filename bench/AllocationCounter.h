#pragma once
// Counts heap allocations made by this process: the benchmark binary
// replaces the global operator new, so a frame's allocations can be read.

#include <cstddef>

namespace BrindleBench {

std::size_t AllocationCount();

}  // namespace BrindleBench
