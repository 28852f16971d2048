/*
 * The three-component counterpart of Vector2, converting to and from it implicitly. Widening sets
 * z to 0 and narrowing drops it, so a trip through Vector2 loses the depth. Lengths, distances,
 * interpolation and equality here include z; code that cares only about the plane has to convert
 * to Vector2 first.
 */
#pragma once

#include <cmath>
#include <type_traits>

#include "engine/Vector2.h"

namespace Engine
{
/// A 3D vector of floats. Scene positions keep z for sorting and round-trips; the game is 2D.
/// Trivially copyable, zero when value-initialised.
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Two coordinates are enough, which puts the point at z = 0.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    /// Widens a 2D vector with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    /// Drops z.
    constexpr operator Vector2() const { return {x, y}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Includes z, so a limit meant for the plane is exceeded by depth alone.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const
    {
        const float m = magnitude();
        // Lengths up to the threshold give the zero vector instead of a division by almost
        // nothing. As z counts, (0, 0, 2) becomes (0, 0, 1), with no direction left in the plane.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Depth counts: (0, 0, 0) and (3, 4, 12) are 13 apart, while Vector2::Distance on the same
    // points gives 5.
    static float Distance(Vector3 a, Vector3 b)
    {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // The struct has no * for two vectors, so the component-wise product goes by name: (1, 2, 3)
    // and (2, 2, 0) give (2, 4, 0).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        // Clamped as in Vector2::Lerp, so the end points are never overshot; z moves along with x
        // and y.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    constexpr Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // As with Vector2, s must not be zero.
    constexpr Vector3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Points at the same x and y but different z are unequal, and the comparison is exact.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};
// Fails the build if a member is added that cannot be copied byte by byte.
static_assert(std::is_trivially_copyable_v<Vector3>, "Vector3 is copied as plain bytes by the simulation");
}  // namespace Engine
