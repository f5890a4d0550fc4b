#pragma once

#include <cstdint>

namespace numbrook {

// A small random generator whose reseeding mixes the seed into its state:
// the same seed twice never restarts the sequence.
class MixingRandom {
public:
    explicit MixingRandom(std::uint64_t initialState)
        : m_state(initialState)
    {
    }

    void reseed(int seed);
    // A uniform value with 0 <= r < 1, with 24 bits of precision.
    float next();

private:
    std::uint64_t m_state;
};

} // namespace numbrook
