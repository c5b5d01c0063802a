/*
 * Gives two- and three-part vectors the arithmetic, comparison and length that geometry code such
 * as the shape distances is built on; every operator returns a new value and leaves its operands
 * as they were.
 */
#pragma once
// Plain float vectors for positions, sizes and scales (32-bit floats, as the scene uses).
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vector2 operator*(float s, Vector2 a) { return a * s; }
    // Compares the floats exactly, with no tolerance for rounding.
    friend bool operator==(Vector2, Vector2) = default;
    // Enough for comparing lengths or dividing by a squared length, as it spares the square root.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend bool operator==(Vector3, Vector3) = default;
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Drops z without any projection or scaling.
    Vector2 XY() const { return {x, y}; }
};

}  // namespace engine
