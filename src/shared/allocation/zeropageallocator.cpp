#include "shared/allocation/zeropageallocator.h"

#include <cstdlib>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace shared {

namespace {

// Below this the heap's zeroing is as cheap and wastes less of a page.
constexpr std::size_t mappedMinimumBytes = 64 * 1024;

} // namespace

void* allocateZeroedMemory(std::size_t bytes)
{
#if defined(__unix__)
    if (bytes >= mappedMinimumBytes) {
        void* pMemory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pMemory == MAP_FAILED)
            throw std::bad_alloc();
#if defined(MADV_NOHUGEPAGE)
        // A huge page would bring two megabytes in with one written row.
        ::madvise(pMemory, bytes, MADV_NOHUGEPAGE);
#endif
        return pMemory;
    }
#endif
    void* pMemory = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (!pMemory)
        throw std::bad_alloc();
    return pMemory;
}

void releaseZeroedMemory(void* pMemory, std::size_t bytes) noexcept
{
    if (!pMemory)
        return;
#if defined(__unix__)
    if (bytes >= mappedMinimumBytes) {
        ::munmap(pMemory, bytes);
        return;
    }
#endif
    std::free(pMemory);
}

} // namespace shared
