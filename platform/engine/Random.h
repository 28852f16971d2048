#pragma once

#include <array>
#include <cstdint>

namespace Engine
{
/// The engine's one random generator (xoshiro128**), the same sequence on every platform for a seed.
/// Seeded from the system at start; InitState makes runs repeatable.
class Random
{
public:
    static void InitState(std::uint32_t seed);

    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform in [min(a, b), max(a, b)], both ends included.
    static float Range(float a, float b);
    /// Uniform integer in [a, b); returns a when b <= a.
    static int Range(int a, int b);
    /// Uniform integer in [a, b) over 64 bits; returns a when b <= a. A range that fits 32 bits draws
    /// exactly as Range(int, int) does, so a seed gives the same sequence through either.
    static std::int64_t Range64(std::int64_t a, std::int64_t b);

    /// Whole generator state, to save and restore a sequence.
    using State = std::array<std::uint32_t, 4>;
    static State state();
    static void SetState(const State& state);

    /// Next raw 32-bit output.
    static std::uint32_t NextUInt();
};
}  // namespace Engine
