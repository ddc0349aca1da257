/*
 * Puts size-checking functions in front of SDL's allocators at program start. A DecodeLimit sets
 * the calling thread's limit and puts the previous one back when it ends.
 */
#include "engine/resources/DecodeLimit.h"

#include <SDL_stdinc.h>

#include <limits>

namespace engine {
namespace {

// The default is the largest size there is, so without a DecodeLimit nothing is refused.
thread_local std::size_t limit = std::numeric_limits<std::size_t>::max();

SDL_malloc_func originalMalloc;
SDL_calloc_func originalCalloc;
SDL_realloc_func originalRealloc;
SDL_free_func originalFree;

void* LimitedMalloc(std::size_t size) { return size > limit ? nullptr : originalMalloc(size); }
void* LimitedCalloc(std::size_t count, std::size_t size) {
    // Dividing avoids an overflow in count * size: with limit 100 and size 30, a count of 3 passes
    // and 4 is refused. A size of zero must not reach the division.
    return size != 0 && count > limit / size ? nullptr : originalCalloc(count, size);
}
void* LimitedRealloc(void* memory, std::size_t size) { return size > limit ? nullptr : originalRealloc(memory, size); }

/// The limited functions hand every block to the original ones, so memory from before passes freely between them.
[[maybe_unused]] const bool kIsInstalled = [] {
    // The originals must be fetched before the replacement, since the limited functions call them.
    SDL_GetMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
    return SDL_SetMemoryFunctions(LimitedMalloc, LimitedCalloc, LimitedRealloc, originalFree) == 0;
}();

}  // namespace

DecodeLimit::DecodeLimit(std::size_t bytes) : outer(limit) { limit = bytes; }

DecodeLimit::~DecodeLimit() { limit = outer; }

}  // namespace engine
