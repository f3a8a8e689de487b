#include "shared/allocation/zeropageallocator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using TRow = std::array<std::uint32_t, 10>;
using TTable = std::vector<TRow, shared::TZeroPageAllocator<TRow>>;

#if defined(__linux__)
// How many pages of the range are in memory.
std::size_t residentPages(const void* pBegin, std::size_t bytes)
{
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(pBegin) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(pBegin) + bytes;
    std::vector<unsigned char> pages((end - begin + pageSize - 1) / pageSize);
    if (::mincore(reinterpret_cast<void*>(begin), end - begin, pages.data()) != 0)
        return pages.size();
    std::size_t resident = 0;
    for (const unsigned char page : pages)
        resident += page & 1U;
    return resident;
}
#endif

TEST(ZeroPageAllocator, ATableOfRowsStartsAsZerosAndKeepsWhatIsWritten)
{
    // Large enough to be mapped from the system, and a small one from the heap.
    for (const std::size_t rows : {std::size_t(65536), std::size_t(3)}) {
        TTable table(rows);
        ASSERT_EQ(table.size(), rows);
        for (const std::size_t row : {std::size_t(0), rows / 2, rows - 1})
            EXPECT_EQ(table[row], TRow{}) << rows << " rows, row " << row;
        table[rows - 1][9] = 7;
        table[0][0] = 1;
        EXPECT_EQ(table[rows - 1][9], 7u);
        EXPECT_EQ(table[0][0], 1u);
        // Growing keeps the rows and adds zeros.
        table.resize(rows + 5);
        EXPECT_EQ(table[rows - 1][9], 7u);
        EXPECT_EQ(table[rows + 4], TRow{});
    }
}

#if defined(__linux__)
TEST(ZeroPageAllocator, OnlyThePagesOfWrittenRowsTakeMemory)
{
    TTable table(65536);
    const std::size_t bytes = table.size() * sizeof(TRow);
    EXPECT_EQ(residentPages(table.data(), bytes), 0u);
    table[100][3] = 1;
    table[60000][0] = 2;
    const std::size_t resident = residentPages(table.data(), bytes);
    EXPECT_GE(resident, 1u);
    // A row may straddle two pages; a huge page would be hundreds.
    EXPECT_LE(resident, 4u);
}
#endif

} // namespace
