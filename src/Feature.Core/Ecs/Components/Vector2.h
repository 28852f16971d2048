#pragma once

namespace Feature::Core
{
/// A point or direction in world units. Kept a plain aggregate so that components holding it stay
/// trivially copyable and zero-initialised.
struct Vector2
{
    float x;
    float y;

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};
}  // namespace Feature::Core
