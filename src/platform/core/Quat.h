/*
 * Builds, combines, applies and blends rotations. Angles go in and come out in degrees and are
 * radians only inside. The operations take unit length for granted without checking it; normalized
 * restores it after rounding has built up.
 */
#pragma once
#include <cmath>

#include "platform/core/Vec3.h"

namespace nl {

// Rotation as a unit quaternion. The game is 2D, so most code only turns about z: see fromZ / z().
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    static constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

    static Quat identity() { return {}; }
    static Quat fromZ(float degrees) {
        // A quaternion holds half the angle: 90 degrees gives z and w both about 0.707.
        float h = degrees * kDegToRad * 0.5f;
        return {0, 0, std::sin(h), std::cos(h)};
    }
    static Quat fromAxisAngle(Vec3 axis, float degrees) {
        Vec3 a = axis.normalized();
        float h = degrees * kDegToRad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Euler angles in degrees, applied z, then x, then y.
    static Quat fromEuler(Vec3 deg) {
        // The right-hand factor acts first, so the product reads in the reverse of the order
        // applied.
        return fromAxisAngle({0, 1, 0}, deg.y) * fromAxisAngle({1, 0, 0}, deg.x) *
               fromAxisAngle({0, 0, 1}, deg.z);
    }

    // The angle about z in degrees, in (-180, 180]; meaningful for rotations about z.
    float zDegrees() const {
        // For fromZ(270), z is about 0.707 and w about -0.707, so siny is -1, cosy is 0 and the
        // result is -90.
        float siny = 2.0f * (w * z + x * y);
        float cosy = 1.0f - 2.0f * (y * y + z * z);
        return std::atan2(siny, cosy) * kRadToDeg;
    }

    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Gives the same as q * v * inverse with fewer multiplications, for unit length only. Turning
    // (1, 0, 0) by 90 degrees about z: t is (0, 1.414, 0), t * w adds (0, 1, 0), the last cross
    // product adds (-1, 0, 0), leaving (0, 1, 0).
    Vec3 rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    // The conjugate, which equals the inverse only at unit length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 0 ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    bool operator==(const Quat&) const = default;

    static float dot(const Quat& a, const Quat& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quat slerp(Quat a, Quat b, float t);
    // Angle in degrees between two rotations.
    static float angle(const Quat& a, const Quat& b) {
        // A quaternion and its negative are the same rotation, hence the absolute value. Rounding
        // can push it just above 1, where acos would give NaN.
        float d = std::fabs(dot(a, b));
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
    }
};

inline Quat Quat::slerp(Quat a, Quat b, float t) {
    float d = dot(a, b);
    if (d < 0) {
        // Flips b to its equal on the near side, so the blend takes the shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) is close to 0 and the division below would lose
    // precision, so blend linearly and normalize.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace nl
