#pragma once

#include <cstdint>

namespace zelto {

/// A seedable source of chance that gives the same draws on every machine. Not for secrets.
/// The game's is `Service<Random>()`; what is only decoration keeps its own, so as not to disturb that one.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// From `from` up to but excluding `to`, whichever is greater; `from` when they are equal.
    int Range(int from, int to) {
        const auto span = static_cast<double>(std::int64_t{to} - from);
        const double share = static_cast<double>(Next() >> 32) / 0x1p32;
        return static_cast<int>(from + static_cast<std::int64_t>(span * share));
    }

    /// From `from` to `to`, both included.
    float Range(float from, float to) { return static_cast<float>(from + (double{to} - from) * Value()); }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

    /// 64 random bits (the SplitMix64 generator).
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

private:
    std::uint64_t state;
};

}  // namespace zelto
