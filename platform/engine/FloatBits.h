#pragma once

#include <cstdint>
#include <cstring>

namespace Engine
{
/// The bits of a float, for comparing values exactly (0.0 and -0.0 differ, a NaN equals itself) and for
/// hashing them. (std::bit_cast does the same, but the browser build's standard library lacks it.)
inline std::uint32_t FloatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
}  // namespace Engine
