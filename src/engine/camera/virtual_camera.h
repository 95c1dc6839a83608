#pragma once

#include "engine/scene/node.h"

namespace engine {

class DollyTrack;

/// A shot that a `CameraBrain` can take. Of those running, the highest priority is live, and among
/// equals the one activated last. It moves and turns its own node.
class VirtualCamera : public Component {
public:
    /// Where a camera stands and what it sees.
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    int priority = 10;
    float fieldOfView = 40;
    /// Seconds of the blend to this camera; 0 cuts, and below 0 leaves it to the brain.
    float blendSeconds = -1;

    OptionalRef<Node> lookAt;
    Vec3 lookOffset{0};
    /// Roughly the seconds that it takes to catch up. The target is never let out of the view.
    float lookDamping = 0;
    /// When above 0, zooms so that this many units at the target fill the view's height, between
    /// `minFieldOfView` and `fieldOfView`.
    float frameHeight = 0, minFieldOfView = 8;

    OptionalRef<Node> follow;
    Vec3 followOffset{0};
    /// The offset turns with the heading of the target.
    bool followHeading = false;
    float followDamping = 0;

    /// A track places it, in preference to `follow`.
    OptionalRef<DollyTrack> track;
    float pathPosition = 0;

    /// Hand-held shake: about that many degrees, that many times a second.
    float noiseAmplitude = 0, noiseFrequency = 1;

    // For the camera system.
    /// Moves and aims the node. The first time after activation it does not lag.
    void Advance(float seconds);
    Shot CurrentShot() const;

private:
    void OnEnable() override;
    void Move(float seconds);
    void Aim(float seconds);
    float LensAngle() const;

    bool settled = false;

    REFLECT(VirtualCamera, priority, fieldOfView, blendSeconds, lookAt, lookOffset, lookDamping,
            frameHeight, minFieldOfView, follow, followOffset, followHeading, followDamping, track,
            pathPosition, noiseAmplitude, noiseFrequency);
};

}  // namespace engine
