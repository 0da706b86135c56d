#pragma once

// Counts every heap allocation of the benchmark program, so a benchmark can check that its steady
// work allocates nothing. Include it in exactly one file of each benchmark executable: it replaces the
// global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++bench::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The standard library's temporary buffers (std::stable_sort) ask without exceptions; the sanitizer
// build checks that they come from the same allocator as the delete that frees them.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++bench::allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
