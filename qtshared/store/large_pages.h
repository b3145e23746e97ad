#pragma once
// Memory for large columns of numbers, taken straight from the system in
// 2 MiB pieces that the kernel may back with huge pages. Touching fresh memory
// page by page costs over 10 µs per 4 KiB page on the machines this runs on,
// a huge page about 0.3 µs per 4 KiB; and an unmapped piece is given back to
// the system at once, so resident memory falls when a store is emptied.
#include <cstddef>
#include <limits>
#include <new>

namespace qtshared {

constexpr std::size_t kLargePieceBytes = std::size_t{2} << 20;

// Maps `bytes` (rounded up to whole 2 MiB pieces) aligned to 2 MiB, with
// huge pages requested unless the caller knows that only part of the memory
// will be written. Throws std::bad_alloc when the system refuses.
void* MapLarge(std::size_t bytes, bool hugePages = true);
void UnmapLarge(void* memory, std::size_t bytes) noexcept;

// A standard allocator that maps requests of 2 MiB or more with MapLarge and
// leaves smaller ones to operator new.
template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes >= kLargePieceBytes ? MapLarge(bytes) : ::operator new(bytes));
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kLargePieceBytes)
            UnmapLarge(memory, bytes);
        else
            ::operator delete(memory);
    }
    template <class U>
    bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace qtshared
