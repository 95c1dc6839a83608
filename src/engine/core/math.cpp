/*
 * Stateless helpers for scalars, angles, vectors and rotations. Directions pass through
 * `UnitOrZero`, which gives exactly zero for a vector too short to have one. The rotation builders
 * test for that zero and fall back on the identity or on another construction instead of dividing
 * by it.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine::math {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Within about 26 degrees of the y axis a cross with `kUp` would shrink towards zero, so
    // `kForward` takes over.
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

/// Rounding noise just below zero must not come out as 360.
float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped while still a double, which holds both limits exactly: a direct cast of 3e9 is
    // undefined, while this gives 2147483647.
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 over 360 becomes 360 and must read 0. A NaN, as
    // from a zero length, fails both tests and gives 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For 5 over a length of 3, `Repeat(5, 6)` is 5, which lies 2 from 3, and 3 - 2 gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 stays and then becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 unit = Normalized(onto);
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

float Angle(Vec3 from, Vec3 to) {
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // Both terms carry the product of the lengths, so neither vector need be a unit, and small
    // angles keep the precision that acos would lose.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The cosine of the pitch, never negative, so the pitch stays within 90 degrees of level:
    // `Euler(120, 0, 0)` reads back as 60, 180, 180.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Straight up or down, yaw and roll are the same turn; it is given as yaw.
    if (level < 1e-4) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // An `up` that is zero or lies along `forward` leaves no sideways axis, so the shortest turn
    // from +z is used.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(Cross(from, to));
    if (axis != Vec3(0)) return AngleAxis(Angle(from, to), axis);
    // No axis means parallel, opposite or zero vectors. Only opposite ones need a turn, half way
    // round about any axis square to them.
    return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat();
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the answer
    // within 0 to 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine::math
