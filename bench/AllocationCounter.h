#pragma once

// Counts every heap allocation through operator new of the benchmark program, so a benchmark can check
// that its steady work allocates nothing: the program's own (called from its code or from the C++
// library on its behalf) apart from other libraries' (a graphics driver's C++ code also takes the
// program's operator new). Include it in exactly one file of each benchmark executable: it replaces the
// global operator new and delete.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
inline std::atomic<long> libraryNews{0};
// Set while operator new takes its memory, which is then not counted again (HeapCounter.h).
inline thread_local bool allocating = false;

// Whether code at `caller` is the program's: in the executable or in the C++ library.
inline bool programCode(const void* caller) {
    const auto fileOf = [](const void* address) {
        Dl_info info{};
        return dladdr(address, &info) ? info.dli_fbase : nullptr;
    };
    static const void* program = fileOf(reinterpret_cast<const void*>(&programCode));
    static const void* cxx = fileOf(reinterpret_cast<const void*>(&std::terminate));
    const void* file = fileOf(caller);
    return file == program || file == cxx || !file;
}

inline void* counted(std::size_t size, const void* caller) {
    ++(programCode(caller) ? allocations : libraryNews);
    allocating = true;
    void* p = std::malloc(size == 0 ? 1 : size);
    allocating = false;
    return p;
}
}  // namespace bench

void* operator new(std::size_t size) {
    if (void* p = bench::counted(size, __builtin_return_address(0))) return p;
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
    return bench::counted(size, __builtin_return_address(0));
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
