#include "qtshared/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace qtshared {
namespace {

std::size_t RoundUp(std::size_t bytes) { return (bytes + kLargePieceBytes - 1) / kLargePieceBytes * kLargePieceBytes; }

}  // namespace

void* MapLarge(std::size_t bytes) {
    const std::size_t size = RoundUp(bytes);
    // Map one piece more and cut the ends off, so that the kept part starts on
    // a 2 MiB boundary (a huge page needs that alignment).
    const std::size_t mapped = size + kLargePieceBytes;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePieceBytes - 1) / kLargePieceBytes * kLargePieceBytes;
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = aligned + size;
    if (start + mapped > end) munmap(reinterpret_cast<void*>(end), start + mapped - end);
    auto* memory = reinterpret_cast<void*>(aligned);
    madvise(memory, size, MADV_HUGEPAGE);  // only a request: without it, plain pages serve
    return memory;
}

void UnmapLarge(void* memory, std::size_t bytes) noexcept {
    if (memory) munmap(memory, RoundUp(bytes));
}

}  // namespace qtshared
