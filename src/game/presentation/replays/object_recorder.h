#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class ClipPlayer;
class Collider;
class RigidBody;
struct AnimationClip;
}  // namespace engine

namespace game {

class Batsman;

/// Records one moving object of a ball, a key a physics step, and plays the recording back over it
/// afterwards; the replay director drives it. The keys sample this node, which the clip then
/// moves; the pose, the parent, the physics flags and the active flag are those of `objToRecord`.
class ObjectRecorder : public Behaviour {
public:
    /// A behaviour that the playback switched off, and whether it was on.
    struct ComInfo {
        Ref<Behaviour> component;
        bool enabled = false;
    };
    /// The keys of one number over time, in game seconds from `Record`.
    struct Key {
        float time = 0, value = 0;
    };

    bool record = false, play = false;
    Ref<Node> objToRecord;
    OptionalRef<Animator> animator;
    bool recordTransform = true, recordAnimation = true;
    /// Played when a playback stops; when empty, the state that the playback interrupted.
    std::string afterReplayAnimationStr;
    bool isBatsman = false;
    OptionalRef<Batsman> myBatsman;
    /// Those of this node that go on running during a playback.
    std::vector<Ref<Behaviour>> componentsToRetain;

    void Record();
    void Stop();
    void PlayBack();
    void StopPlayBack();
    /// The speed at which a batsman's strokes are replayed: 1 when no stroke was timed, never
    /// below 0.
    static float GetBatsmanAnimSpeed(float frameTime);

    /// Seconds recorded; that of the running recording until it stops.
    float RecordStopTime() const { return recordStopTime; }
    /// The recorded keys of one of the nine streams, in the order position, rotation, scale, each
    /// x, y, z.
    const std::vector<Key>& Keys(int stream) const { return keys.at(stream); }
    /// The animator states noted, by their time.
    const std::map<float, std::string>& StateChanges() const { return animationTriggerRecordTime; }

private:
    static constexpr int kStreams = 9;

    void FixedUpdate() override;
    void RecordStep();
    void PlayStep();
    void Restore();
    AnimationClip BuildClip() const;
    ClipPlayer& Player();
    void DisableOwnBehaviours();

    OptionalRef<ClipPlayer> animation;
    std::array<std::vector<Key>, kStreams> keys;

    std::string currentAnimationHash, recordTimeAnimationHash, stateBeforePlayback;
    std::map<float, std::string> animationTriggerRecordTime;
    std::vector<float> animPlayBackTimes;
    size_t animPlayBackIndex = 0;

    Ref<Node> currentParent, objParent;
    std::map<float, Ref<Node>> parentRecordTime;
    std::vector<float> parentPlayBackTimes;
    size_t parentPlayBackIndex = 0;

    float recordStartTime = 0, recordStopTime = 0, time = 0;
    Vec3 recordTimePosition, recordTimeRotation, lastPosition, lastRotation;

    std::vector<ComInfo> attachedComponents;
    OptionalRef<Collider> objCollider;
    OptionalRef<RigidBody> objRigidbody;
    bool objColliderEnabled = false, objIsKinematic = false;
    bool wasShownWhileRecording = true, wasShownBeforePlayback = true;

    REFLECT(ObjectRecorder, objToRecord, animator, recordTransform, recordAnimation,
            afterReplayAnimationStr, isBatsman, myBatsman, componentsToRetain, animation, Record,
            Stop, PlayBack, StopPlayBack);
};

}  // namespace game
