// Counts the program's allocations, so that a benchmark can show what one step of it allocates.

#include "bench/Allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};
/// What the blocks handed out by `new` and not yet freed take, as the C library counts them.
std::atomic<std::int64_t> heldBytes{0};

void* Counted(void* memory) {
    if (!memory) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    heldBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}

void* Allocate(std::size_t size) {
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // `aligned_alloc` wants a size that is a multiple of the alignment.
    return Counted(std::aligned_alloc(align, (size + align - 1) / align * align));
}

void Free(void* memory) {
    if (!memory) return;
    heldBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

std::uint64_t zelto::bench::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

std::int64_t zelto::bench::HeldBytes() {
    return heldBytes.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    Free(memory);
}
void operator delete[](void* memory) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    Free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    Free(memory);
}
