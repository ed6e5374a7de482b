#pragma once
// Counts heap allocations made by this process, so that a frame's or a
// renewal's can be read: the test and benchmark programs replace the global
// operator new (under the address sanitizer, whose own allocator must stay,
// its allocation hook counts instead).

#include <cstddef>

namespace BrindleTest {

std::size_t AllocationCount();

}  // namespace BrindleTest
