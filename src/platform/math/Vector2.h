/*
 * A pair of floats with component-wise arithmetic, length and distance, and conversions to and
 * from Vector3.
 */
#pragma once
#include <cmath>

#include "platform/math/Vector3.h"

namespace platform {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit because z is lost, so a Vector3 does not turn into a Vector2 unnoticed.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector3 toVector3(float z = 0) const { return {x, y, z}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
};

}  // namespace platform
