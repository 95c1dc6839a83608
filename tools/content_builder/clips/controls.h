#pragma once

#include <array>
#include <glm/glm.hpp>

#include "content_builder/figures/skeleton.h"

namespace builder {

/// What an animator sets to pose a figure; the solver turns it into bones. Points are in the
/// figure's space and angles in degrees: yaw to the right, pitch forward, roll to the right.
/// Nothing but floats may live here, because each one is a channel with a curve of its own.
struct Controls {
    /// A limb by its joints.
    struct Joints {
        float swing = 0;  ///< 0 hanging, 90 forward, 180 overhead.
        float out = 0;    ///< Away from the body.
        float bend = 0;   ///< Elbow or knee.
        float twist = 0;  ///< Inward.
    };
    struct Arm {
        Joints joints;
        glm::vec3 palm{0};
        float reach = 0;  ///< 0 follows `joints`, 1 puts the palm at `palm`.
        float hold = 0;   ///< 1 puts the palm on the bat's handle.
        float elbow = 0;  ///< Lifts the elbow of a reaching or holding arm.
        float wristRoll = 0;
        float wristBend = 0;
        float fist = 0;  ///< 0 open, 1 closed.
        float pump = 0;  ///< 1 swings with the gait.
    };
    struct Foot {
        float x = 0;  ///< The ball of the foot.
        float z = 0;
        float yaw = 0;
        float heel = 0;  ///< Degrees that the heel is raised.
        float lift = 0;  ///< Height above the ground.
    };
    struct Leg {
        Joints joints;
        Foot foot;
        float plant = 0;  ///< 0 follows `joints`, 1 puts the foot at `foot`.
    };
    /// The bat's direction, as a place in a swing.
    struct Swing {
        float aim = 0;    ///< Where the face sends the ball.
        float tilt = 0;   ///< 0 a straight bat, 90 a cross bat.
        float arc = 0;    ///< 0 at the ball, negative in the back-lift, positive after.
        float twist = 0;  ///< Opens the face.
    };

    glm::vec3 hips{0};
    glm::vec3 body{0};  ///< Yaw, pitch and roll of the pelvis.
    float spin = 0;     ///< About the body's own length.
    glm::vec3 chest{0};
    glm::vec3 head{0};
    glm::vec3 look{0};
    float gaze = 0;  ///< 1 turns the head towards `look`.
    glm::vec3 handle{0};
    Swing swing;
    float gait = 0;    ///< 1 lets the legs walk or run wherever the hips go.
    float stride = 0;  ///< Length of one step.
    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs;

    Arm& ArmOn(Side side) { return arms[static_cast<size_t>(side)]; }
    const Arm& ArmOn(Side side) const { return arms[static_cast<size_t>(side)]; }
    Leg& LegOn(Side side) { return legs[static_cast<size_t>(side)]; }
    const Leg& LegOn(Side side) const { return legs[static_cast<size_t>(side)]; }
};

constexpr size_t kChannelCount = sizeof(Controls) / sizeof(float);
using ChannelValues = std::array<float, kChannelCount>;

}  // namespace builder
