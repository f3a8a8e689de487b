// Counts every heap allocation of the benchmark executable that links
// allocationcounter.cpp, which replaces the global operator new and delete.
// Benchmarks read the difference around the work they measure.
#pragma once

#include <cstddef>

namespace orvan::bench {

std::size_t allocationCount();
// While on, each allocation (of any thread) prints its call stack to
// standard error: for finding what allocates in a span that should not.
void traceAllocations(bool on);

} // namespace orvan::bench
