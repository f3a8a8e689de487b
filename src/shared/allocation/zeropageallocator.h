// An allocator for large tables that start as zeros and are mostly left
// so: it takes memory straight from the system, whose pages read as zero
// and occupy no memory until written, and value-initialises elements by
// leaving those zeros in place. A table of a few megabytes of which a
// frame touches a few rows then costs those rows' pages, not the whole.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace shared {

// Memory of the given size that reads as zeros; released with the same size.
// Throws std::bad_alloc.
void* allocateZeroedMemory(std::size_t bytes);
void releaseZeroedMemory(void* pMemory, std::size_t bytes) noexcept;

template <typename T>
class TZeroPageAllocator
{
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                  "only tables whose zero bytes are their value-initialised elements");

public:
    using value_type = T;

    TZeroPageAllocator() noexcept = default;
    template <typename U>
    TZeroPageAllocator(const TZeroPageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocateZeroedMemory(count * sizeof(T)));
    }

    void deallocate(T* pMemory, std::size_t count) noexcept { releaseZeroedMemory(pMemory, count * sizeof(T)); }

    // Value-initialisation: the memory holds zeros already.
    template <typename U>
    void construct(U*) noexcept
    {
    }
    template <typename U, typename... TArguments>
    void construct(U* pElement, TArguments&&... arguments)
    {
        ::new (static_cast<void*>(pElement)) U(std::forward<TArguments>(arguments)...);
    }

    template <typename U>
    bool operator==(const TZeroPageAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const TZeroPageAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace shared
