#pragma once

#include <cstdint>

namespace zelto::bench {

/// How many times the program has allocated memory with `new` so far.
std::uint64_t AllocationCount();

}  // namespace zelto::bench
