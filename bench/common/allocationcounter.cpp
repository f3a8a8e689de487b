/*
 * Each operator new replaced here goes through allocate or allocateAligned, which adds one to a
 * shared atomic counter, prints the call stack if tracing is on, and then takes the memory from
 * malloc or aligned_alloc. The operator deletes hand their pointer to free, which accepts memory
 * from both. The counter is not reset, so a caller reads it before and after its work and
 * subtracts.
 */
#include "common/allocationcounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace {

// Initialized at compile time, so allocations made by static constructors in other files are
// counted too.
std::atomic<std::size_t> s_Allocations{0};
std::atomic<bool> s_Tracing{false};
// One flag per thread: a thread that is printing its stack does not silence the traces of the
// others.
thread_local bool t_InTrace = false;

// The call stack of an allocation, to standard error, while tracing is on;
// backtrace() itself allocates the first time, hence the guard.
void traceAllocation()
{
    if (!s_Tracing.load(std::memory_order_relaxed) || t_InTrace)
        return;
    t_InTrace = true;
    void* frames[48];
    const int count = backtrace(frames, 48);
    static const char header[] = "== allocation while traced:\n";
    // write() and backtrace_symbols_fd() go straight to the descriptor; backtrace_symbols() would
    // allocate its result with malloc.
    static_cast<void>(write(2, header, sizeof(header) - 1));
    backtrace_symbols_fd(frames, count, 2);
    t_InTrace = false;
}

void* allocate(std::size_t size)
{
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    traceAllocation();
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* pMemory = std::malloc(size == 0 ? 1 : size))
        return pMemory;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128,
    // and 0 bytes become 64.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* pMemory = std::aligned_alloc(align, rounded))
        return pMemory;
    throw std::bad_alloc();
}

} // namespace

namespace orvan::bench {

void traceAllocations(bool on)
{
    // Loads what backtrace() needs before the first traced allocation.
    static const bool prepared = [] {
        void* frames[2];
        return backtrace(frames, 2) > 0;
    }();
    static_cast<void>(prepared);
    s_Tracing.store(on, std::memory_order_relaxed);
}

std::size_t allocationCount()
{
    return s_Allocations.load(std::memory_order_relaxed);
}

} // namespace orvan::bench

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // allocate reports failure by throwing, but this form must return null, and an exception
    // leaving a noexcept function ends the program.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}
void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}
void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}
void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
void operator delete[](void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
void operator delete(void* pMemory, std::align_val_t) noexcept
{
    std::free(pMemory);
}
void operator delete[](void* pMemory, std::align_val_t) noexcept
{
    std::free(pMemory);
}
void operator delete(void* pMemory, std::size_t, std::align_val_t) noexcept
{
    std::free(pMemory);
}
void operator delete[](void* pMemory, std::size_t, std::align_val_t) noexcept
{
    std::free(pMemory);
}
