/*
 * Steps a 64-bit state by an odd constant and scrambles each step into a number, as SplitMix64
 * does.
 */
#include "platform/mixingrandom.h"

namespace numbrook {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

void MixingRandom::reseed(int seed)
{
    // The + 1 keeps seed 0 from zeroing the product.
    m_state = mix(m_state ^ (kGolden * (static_cast<std::uint64_t>(static_cast<unsigned>(seed)) + 1)));
}

float MixingRandom::next()
{
    m_state += kGolden;
    const std::uint64_t bits = mix(m_state) >> 40; // 24 bits: exact in a float
    // The largest result is 16777215 / 16777216.
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

} // namespace numbrook
