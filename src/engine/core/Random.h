#pragma once

#include <cstdint>

namespace Engine {

/// A seedable stream of pseudo-random numbers (SplitMix64). It does its own arithmetic, because the standard
/// distributions give different numbers on different standard libraries and seeded content must look the same on all.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0) { Seed(seed); }

    void Seed(std::int64_t seed) { _state = static_cast<std::uint64_t>(seed); }
    /// In [0, 1].
    float Value();
    /// May be either end.
    float Range(float min, float max);
    /// Never `max`, unless the range is empty: then `min`.
    int Range(int min, int max);

private:
    std::uint64_t Next();

    std::uint64_t _state = 0;
};

/// The generator that the whole game shares. There is one for each World, so a run depends on its seed alone.
/// Main thread only.
namespace Random {

RandomGenerator& Shared();

inline void Seed(std::int64_t seed) {
    Shared().Seed(seed);
}

inline float Value() {
    return Shared().Value();
}

inline float Range(float min, float max) {
    return Shared().Range(min, max);
}

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}

}

}
