#pragma once

#include <cstdint>

namespace zelto::bench {

/// How many times the program has allocated memory with `new` so far.
std::uint64_t AllocationCount();
/// The bytes that memory allocated with `new` and not yet deleted takes now.
std::int64_t HeldBytes();

}  // namespace zelto::bench
