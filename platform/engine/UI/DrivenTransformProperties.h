/*
 * Defines the flag set with which layout components mark rectangle properties as driven, and the
 * operators that keep it typed when flags are combined, tested or removed.
 */
#pragma once

#include <cstdint>

namespace Engine
{
/// Properties of a RectTransform that a layout component may own ("drive"); flags, combined with |.
enum class DrivenTransformProperties : std::uint32_t
{
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchoredPositionZ = 1u << 3,
    Rotation = 1u << 4,
    ScaleX = 1u << 5,
    ScaleY = 1u << 6,
    ScaleZ = 1u << 7,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,

    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    // Bits 1 to 15, which is every single flag above; bit 0 is not used. A new flag beyond bit 15
    // needs this widened, or operator~ will drop it.
    All = 0xFFFEu,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) |
                                                  static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) &
                                                  static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator~(DrivenTransformProperties a)
{
    // The mask keeps undefined bits out of the result, so ~All is None and ~AnchoredPositionX is
    // 0xFFFC rather than 0xFFFFFFFD.
    return static_cast<DrivenTransformProperties>(~static_cast<std::uint32_t>(a) &
                                                  static_cast<std::uint32_t>(DrivenTransformProperties::All));
}
/// True when every flag of b is in a.
constexpr bool HasAll(DrivenTransformProperties a, DrivenTransformProperties b)
{
    // Comparing with b, not with zero, demands all the flags: AnchorMin (0x300) against Anchors
    // (0xF00) leaves 0x300 and gives false. For b = None the result is true.
    return (a & b) == b;
}
}  // namespace Engine
