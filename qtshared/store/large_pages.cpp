/*
 * Maps and unmaps large memory through the platform layer in whole pieces.
 */
#include "qtshared/store/large_pages.h"

#include "common/platform.h"

namespace qtshared {
namespace {

// 3 MiB becomes 4 MiB; unmapping rounds alike, so both calls see one size.
std::size_t RoundUp(std::size_t bytes) { return (bytes + kLargePieceBytes - 1) / kLargePieceBytes * kLargePieceBytes; }

}  // namespace

void* MapLarge(std::size_t bytes, bool hugePages) {
    void* memory = platform::MapLargeMemory(RoundUp(bytes), hugePages);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void UnmapLarge(void* memory, std::size_t bytes) noexcept { platform::UnmapLargeMemory(memory, RoundUp(bytes)); }

}  // namespace qtshared
