/*
 * Holds the figure's bones at rest and the arithmetic on poses. Bone ids index both the table and
 * every Pose, and placements are in the figure's space, so a position relative to the parent has
 * to be worked out from two of them.
 */
#include "content_builder/figures/skeleton.h"

namespace builder {

const std::array<BoneInfo, bone::Count>& Skeleton() {
    using namespace bone;
    // The rows must stand in the order of bone::Id, because ids are used as indices. A missing row
    // would still compile and leave an empty bone at the end.
    static constexpr std::array<BoneInfo, Count> kBones{{
        {"Root", -1, {0, 0, 0}},
        {"Hips", Root, {0, 9.9f, 0}},
        {"Spine", Hips, {0, 10.9f, 0}},
        {"Chest", Spine, {0, 12.5f, 0}},
        {"Neck", Chest, {0, 14.9f, -0.1f}},
        {"Head", Neck, {0, 15.8f, 0}},
        {"LeftShoulder", Chest, {-0.4f, 14.3f, 0}},
        {"LeftUpperArm", LeftShoulder, {-1.9f, 14.2f, 0}},
        {"LeftLowerArm", LeftUpperArm, {-1.9f, 11.2f, 0}},
        {"LeftHand", LeftLowerArm, {-1.9f, 8.5f, 0}},
        {"LeftFingers", LeftHand, {-1.9f, 7.55f, 0}},
        {"LeftUpperLeg", Hips, {-0.85f, 9.4f, 0}},
        {"LeftLowerLeg", LeftUpperLeg, {-0.85f, 5.15f, 0}},
        {"LeftFoot", LeftLowerLeg, {-0.85f, 0.85f, 0}},
        {"LeftToes", LeftFoot, {-0.85f, 0.2f, 1.35f}},
        {"RightShoulder", Chest, {0.4f, 14.3f, 0}},
        {"RightUpperArm", RightShoulder, {1.9f, 14.2f, 0}},
        {"RightLowerArm", RightUpperArm, {1.9f, 11.2f, 0}},
        {"RightHand", RightLowerArm, {1.9f, 8.5f, 0}},
        {"RightFingers", RightHand, {1.9f, 7.55f, 0}},
        {"RightUpperLeg", Hips, {0.85f, 9.4f, 0}},
        {"RightLowerLeg", RightUpperLeg, {0.85f, 5.15f, 0}},
        {"RightFoot", RightLowerLeg, {0.85f, 0.85f, 0}},
        {"RightToes", RightFoot, {0.85f, 0.2f, 1.35f}},
        // At the origin, so that a bat's own space is the figure's. Every clip puts it in the hand.
        {"Bat", LeftHand, {0, 0, 0}},
    }};
    return kBones;
}

std::optional<int> FindBone(std::string_view name) {
    for (int id = 0; id < bone::Count; ++id) {
        if (Skeleton()[id].name == name) return id;
    }
    return std::nullopt;
}

int OppositeBone(int id) {
    // The distance is 15 - 6 = 9, so LeftHand (9) and RightHand (18) swap. This relies on both
    // sides listing their bones in the same order.
    constexpr int kAcross = bone::RightShoulder - bone::LeftShoulder;
    if (id < bone::LeftShoulder || id == bone::Bat) return id;
    return id < bone::RightShoulder ? id + kAcross : id - kAcross;
}

glm::vec3 RestOffset(int id) {
    const BoneInfo& info = Skeleton()[id];
    // No bone is rotated at rest, so plain subtraction is enough: the left hand hangs at (0, -2.7,
    // 0) from its lower arm. Root has no parent and keeps its own position.
    return info.parent < 0 ? info.rest : info.rest - Skeleton()[info.parent].rest;
}

Pose RestPose() {
    Pose pose;
    for (int id = 0; id < bone::Count; ++id) pose[id].position = Skeleton()[id].rest;
    return pose;
}

Placement LocalPlacement(const Pose& pose, int id) {
    const int parent = Skeleton()[id].parent;
    // Undoes the parent's placement, so that parent * local gives the bone back.
    return parent < 0 ? pose[id] : pose[parent].Inverse() * pose[id];
}

// Each bone takes the reflected placement of its opposite. The bat is set after the loop, since it
// needs the finished left hand, and keeps the grip it had relative to that hand in the given pose.
Pose Mirrored(const Pose& pose) {
    Pose result;
    for (int id = 0; id < bone::Count; ++id) {
        const auto& [position, turn] = pose[OppositeBone(id)];
        // A mirror across x flips x in positions, but in a rotation it reverses the turns about y
        // and z and keeps the one about x.
        result[id] = {{-position.x, position.y, position.z}, {turn.w, turn.x, -turn.y, -turn.z}};
    }
    // The bat never changes hands: left-handers are mirrored whole by the game.
    result[bone::Bat] = result[bone::LeftHand] * LocalPlacement(pose, bone::Bat);
    return result;
}

}  // namespace builder
