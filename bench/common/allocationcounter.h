// Counts every heap allocation of the benchmark executable that links
// allocationcounter.cpp, which replaces the global operator new and delete.
// Benchmarks read the difference around the work they measure.
#pragma once

#include <cstddef>

namespace orvan::bench {

std::size_t allocationCount();

} // namespace orvan::bench
