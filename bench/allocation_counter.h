#pragma once
// Every heap allocation the bench binary makes is counted (the global operator new is
// replaced in allocation_counter.cpp), so a case can report how many one iteration makes.

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

}  // namespace bench
