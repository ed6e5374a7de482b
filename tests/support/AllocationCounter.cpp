/*
 * Keeps one process-wide running total of allocations, which frees never lower, so a caller
 * measures a stretch of work by subtracting two readings. The preprocessor picks one of two feeds
 * for it: a hook in the address sanitizer's allocator, which also sees direct malloc calls, or
 * replaced global new and delete operators, which do not.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BRINDLE_COUNT_BY_SANITIZER_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLE_COUNT_BY_SANITIZER_HOOK 1
#endif
#endif

#if defined(BRINDLE_COUNT_BY_SANITIZER_HOOK)
// The sanitizer runtime's own (its header is not installed with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {
// Constant-initialised, so it is ready before any static constructor allocates.
std::atomic<std::size_t> g_Allocations{0};

// Relaxed order is enough because no other data is published through the counter.
void Count() { g_Allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

namespace BrindleTest {
std::size_t AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }
}  // namespace BrindleTest

#if defined(BRINDLE_COUNT_BY_SANITIZER_HOOK)

namespace {
void OnAllocate(const volatile void*, std::size_t) { Count(); }
void OnFree(const volatile void*) {}
// Only the initialiser's side effect matters: it installs the hooks during static initialisation,
// so earlier allocations are not counted.
[[maybe_unused]] const int g_Hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree);
}  // namespace

#else

namespace {
void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which would be mistaken here for running out of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment for aligned_alloc: 40 bytes at 32 become 64.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// Memory from both malloc and aligned_alloc is released by free, so every delete form can share
// it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

#endif
