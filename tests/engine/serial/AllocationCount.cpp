// Replaces the global operator new and delete of this test program with malloc and free, charging each block by
// its usable size, so the sanitizers still see every block whole. Aligned forms are left to the library, which
// pairs them itself.
#include "tests/engine/serial/AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

// What glibc's 64-bit malloc takes for a block: its size and an 8-byte header, rounded to 16, 32 at least. Its
// usable size is that less the header; a sanitizer's is the size asked for. Both give the same charge.
std::size_t Charged(void* block) {
    const std::size_t chunk = (malloc_usable_size(block) + 8 + 15) & ~std::size_t{15};
    return chunk < 32 ? 32 : chunk;
}

void* Allocate(std::size_t size) noexcept {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) return nullptr;
    const std::size_t now = inUse.fetch_add(Charged(block)) + Charged(block);
    for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr) return;
    inUse.fetch_sub(Charged(block));
    std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
    void* pointer = Allocate(size);
    if (pointer == nullptr) throw std::bad_alloc();
    return pointer;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }

namespace engine::serial::testing {

AllocationCount::AllocationCount() : base_(inUse.load()) { peak.store(base_); }

std::size_t AllocationCount::PeakBytes() const { return peak.load() - base_; }

}  // namespace engine::serial::testing
