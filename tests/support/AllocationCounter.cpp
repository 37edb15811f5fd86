// Replaces the global operator new and delete with counting ones for the whole program.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic, so allocations on several threads are all counted. Its constant initial value is set
// before dynamic initialisation, so allocations made by other files' static constructors count
// too. Deletes leave it alone: the count only grows.
std::atomic<long> gAllocations{0};
// Counts the attempt before allocating, so a failed one counts too. malloc(0) may return null,
// which operator new would take for exhausted memory, hence at least one byte.
void* counted(std::size_t n) {
    ++gAllocations;
    return std::malloc(n ? n : 1);
}
void* countedAligned(std::size_t n, std::align_val_t align) {
    ++gAllocations;
    const std::size_t a = static_cast<std::size_t>(align);
    // With n = 100 and a = 64, (100 + 63) / 64 = 2, so 128 bytes are requested.
    return std::aligned_alloc(a, (n + a - 1) / a * a);  // a whole number of alignments, as it asks
}
}  // namespace

long tess::allocationCount() { return gAllocations.load(); }

void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
// The nothrow forms hand a null back to the caller instead of throwing.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
// Memory from malloc and from aligned_alloc is both released by free, so every delete form ends
// there and ignores size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = countedAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = countedAligned(n, a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
