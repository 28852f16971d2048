#include "engine/Random.h"

#include <random>

#include "engine/Runtime.h"

namespace Engine
{
namespace
{
Random::State Seeded(std::uint32_t seed)
{
    // splitmix32 spreads a small seed over the whole state and never yields the all-zero state.
    Random::State s{};
    for (auto& word : s)
    {
        seed += 0x9E3779B9u;
        std::uint32_t z = seed;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        word = z ^ (z >> 16);
    }
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    return s;
}

struct Generated
{
    Random::State state = Seeded(std::random_device{}());
};

Random::State& Generator()
{
    return Runtime::Owned<Generated>().state;
}

std::uint32_t Rotl(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::InitState(std::uint32_t seed)
{
    Generator() = Seeded(seed);
}

std::uint32_t Random::NextUInt()
{
    State& s = Generator();
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::value()
{
    // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b)
{
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    const float u = value();
    if (u >= 1.0f) return hi;
    const float result = lo + (hi - lo) * u;
    return result > hi ? hi : (result < lo ? lo : result);
}

int Random::Range(int a, int b)
{
    return static_cast<int>(Range64(a, b));
}

std::int64_t Random::Range64(std::int64_t a, std::int64_t b)
{
    if (b <= a) return a;
    // Unsigned arithmetic: the span of [INT64_MIN, INT64_MAX) does not fit a signed 64-bit integer.
    const std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    std::uint64_t r;
    if (span <= (std::uint64_t{1} << 32))
    {
        // Rejection keeps every value equally likely: drop the top partial block of 2^32.
        const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
        do
        {
            r = NextUInt();
        } while (r >= limit);
    }
    else
    {
        // Two outputs make 64 bits; drop the bottom partial block of 2^64 (2^64 mod span of them).
        const std::uint64_t reject = (0 - span) % span;
        do
        {
            r = (static_cast<std::uint64_t>(NextUInt()) << 32) | NextUInt();
        } while (r < reject);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + r % span);
}

Random::State Random::state()
{
    return Generator();
}
void Random::SetState(const State& state)
{
    Generator() = (state[0] | state[1] | state[2] | state[3]) == 0 ? Seeded(0) : state;
}
}  // namespace Engine
