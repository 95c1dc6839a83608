#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace builder {

/// The one skeleton of every figure. Parents come before their children.
// clang-format off
namespace bone {
enum Id : int {
    Root, Hips, Spine, Chest, Neck, Head,
    LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand, LeftFingers,
    LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes,
    RightShoulder, RightUpperArm, RightLowerArm, RightHand, RightFingers,
    RightUpperLeg, RightLowerLeg, RightFoot, RightToes,
    Bat,
    Count
};
}  // namespace bone
// clang-format on

enum class Side { Left, Right };
constexpr std::array kSides{Side::Left, Side::Right};

/// -1 for the left, +1 for the right: the sign of x on that side of the body.
constexpr float SignOf(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}

/// The bone that is to `side` what `leftBone` is to the left.
constexpr int OnSide(bone::Id leftBone, Side side) {
    return side == Side::Left ? leftBone : leftBone + bone::RightShoulder - bone::LeftShoulder;
}

/// A position and a rotation; figures are never scaled.
struct Placement {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};

    glm::vec3 operator*(glm::vec3 point) const { return position + rotation * point; }
    Placement operator*(const Placement& child) const {
        return {*this * child.position, rotation * child.rotation};
    }
    Placement Inverse() const {
        const glm::quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

/// Every bone, in the figure's own space.
using Pose = std::array<Placement, bone::Count>;

/// At rest the figure stands with hanging arms, palms inward, and no bone is rotated.
struct BoneInfo {
    std::string_view name;
    int parent;
    glm::vec3 rest;  ///< In the figure's space.
};

/// A named point that rides on a bone, for the game to hang things on.
struct Socket {
    std::string_view name;
    bone::Id parent;
    glm::vec3 offset;
};

/// The middle of the bat's face where it should meet the ball, from the middle of the handle.
constexpr glm::vec3 kSweetSpot{0, -5.0f, 0.55f};

/// Where a held ball or handle lies, from the wrist.
constexpr glm::vec3 PalmOffset(Side side) {
    return {-0.3f * SignOf(side), -0.9f, 0.05f};
}

constexpr std::array<Socket, 4> kSockets{{{"HeadHolder", bone::Head, {0, 0, 0}},
                                          {"LeftGrip", bone::LeftHand, PalmOffset(Side::Left)},
                                          {"RightGrip", bone::RightHand, PalmOffset(Side::Right)},
                                          {"HitPoint", bone::Bat, kSweetSpot}}};

const std::array<BoneInfo, bone::Count>& Skeleton();
std::optional<int> FindBone(std::string_view name);
/// The same bone on the other side; a bone on the centre line is its own opposite.
int OppositeBone(int id);
/// A bone's rest position from its parent.
glm::vec3 RestOffset(int id);
Pose RestPose();
/// A bone's placement relative to its parent.
Placement LocalPlacement(const Pose& pose, int id);
/// The pose seen in a mirror at x = 0.
Pose Mirrored(const Pose& pose);

}  // namespace builder
