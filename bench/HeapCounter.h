#pragma once

// Counts the C heap's allocations as well as operator new's (AllocationCounter.h, which it needs): every
// malloc, calloc and realloc but operator new's own, those called from the program's code (or the C++
// library's) apart from other libraries' (the C library's, a graphics driver's), and apart again SDL's
// own, which SDL makes through the memory functions it is given. Include it in exactly one file of a
// benchmark and call bench::countSdlAllocations() before anything starts SDL. The sanitizer build has its own
// malloc, so there only operator new's are counted.
#include <SDL.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace bench {

inline std::atomic<long> cAllocations{0};
inline std::atomic<long> libraryAllocations{0};
inline std::atomic<long> sdlAllocations{0};
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool countsCAllocations = false;
#else
inline constexpr bool countsCAllocations = true;
#endif

inline void countSdlAllocations() {
    if (!countsCAllocations) return;  // the sanitizer must see SDL's memory too
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return ++sdlAllocations, __libc_malloc(size); },
        [](std::size_t count, std::size_t size) { return ++sdlAllocations, __libc_calloc(count, size); },
        [](void* p, std::size_t size) { return ++sdlAllocations, __libc_realloc(p, size); },
        [](void* p) { __libc_free(p); });
}

}  // namespace bench

#if !defined(__SANITIZE_ADDRESS__)
namespace bench {
inline void countCaller(const void* caller) {
    if (!allocating) ++(programCode(caller) ? cAllocations : libraryAllocations);
}
}  // namespace bench

extern "C" void* malloc(std::size_t size) {
    bench::countCaller(__builtin_return_address(0));
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    bench::countCaller(__builtin_return_address(0));
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
    bench::countCaller(__builtin_return_address(0));
    return __libc_realloc(p, size);
}
#endif
