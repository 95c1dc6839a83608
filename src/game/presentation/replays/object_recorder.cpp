/*
 * Records an object during play and later replays it in place. Fixed steps store a transform key
 * each time, but an animator state or a parent only when it changes, all on one clock, `time`.
 * `PlayBack` saves the present state, silences scripts and physics, plays the transforms as a clip
 * and restarts the clock, against which `PlayStep` fires the stored changes. `StopPlayBack` puts
 * the saved state back. Transform keys come from `node`, while parent, pose and visibility belong
 * to `objToRecord`.
 */
#include "game/presentation/replays/object_recorder.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/batting/batsman/batsman.h"

namespace game {
namespace {

constexpr std::string_view kClipName = "RecordedReplay";
/// The streams of `ObjectRecorder::Keys`: position, rotation and scale, each x, y, z.
constexpr int kRotation = 3, kScale = 6;

/// Euler angles wrap at a full turn; a key keeps within half a turn of the one before, so that
/// the clip never spins the long way between two steps.
float Unwrapped(float degrees, const std::vector<ObjectRecorder::Key>& earlier) {
    if (earlier.empty()) return degrees;
    const float last = earlier.back().value;
    // After 170, an angle of -170 becomes 190: the difference of -340 leaves a remainder of 20.
    return last + std::remainder(degrees - last, 360.0f);
}

}  // namespace

REGISTER(ObjectRecorder);

// Equals 2 - 0.4 / `frameTime`, never below 0: 0.8 gives 1.5, 0.4 gives 1, and 0.2 or less gives
// 0. A time of zero or less would break the division and gives the normal speed.
float ObjectRecorder::GetBatsmanAnimSpeed(float frameTime) {
    if (frameTime <= 0) return 1;
    return std::max(0.0f, (frameTime - 0.4f) / frameTime + 1);
}

// Drops the previous recording and notes the pose, visibility, state and parent at the start,
// which `PlayBack` returns to.
void ObjectRecorder::Record() {
    for (std::vector<Key>& stream : keys) stream.clear();
    attachedComponents.clear();
    recordStartTime = recordStopTime = 0;
    wasShownWhileRecording = objToRecord->ActiveSelf();
    recordTimePosition = objToRecord->Position();
    recordTimeRotation = objToRecord->EulerAngles();
    if (animator) currentAnimationHash = recordTimeAnimationHash = animator->CurrentState();
    // The entry at time 0 gives the playback its opening state; `RecordStep` adds only later
    // changes.
    animationTriggerRecordTime = {{0.0f, currentAnimationHash}};
    currentParent = objToRecord->Parent();
    parentRecordTime = {{0.0f, currentParent}};
    time = 0;
    record = true;
    play = false;
}

void ObjectRecorder::Stop() {
    record = false;
    recordStopTime = time;
}

void ObjectRecorder::FixedUpdate() {
    // Checked before the step, so that once the clip has run out nothing more is fired and the
    // object is restored.
    if (play && animation && !animation->IsPlaying()) StopPlayBack();
    if (record) {
        RecordStep();
    } else if (play) {
        PlayStep();
    }
}

void ObjectRecorder::RecordStep() {
    time += Time::Delta();
    if (recordTransform) {
        const Vec3 position = node->LocalPosition(), angles = node->LocalEulerAngles(),
                   scale = node->LocalScale();
        // All nine streams get one key per step, so they stay equal in length; `BuildClip` relies
        // on this.
        for (int axis = 0; axis < 3; ++axis) {
            keys[axis].push_back({time, position[axis]});
            keys[kRotation + axis].push_back(
                {time, Unwrapped(angles[axis], keys[kRotation + axis])});
            keys[kScale + axis].push_back({time, scale[axis]});
        }
        if (objToRecord->Parent() != currentParent) {
            currentParent = objToRecord->Parent();
            parentRecordTime.try_emplace(time, currentParent);
        }
    }
    // Comparing with the last state seen keeps one entry per change rather than one per step.
    if (recordAnimation && animator && animator->CurrentState() != currentAnimationHash) {
        currentAnimationHash = animator->CurrentState();
        animationTriggerRecordTime.try_emplace(time, currentAnimationHash);
    }
}

// Fires at most one state and one parent per step, once the clock has passed its time. Changes
// that crowd together are therefore spread over the following steps, in order.
void ObjectRecorder::PlayStep() {
    time += Time::Delta();
    if (recordAnimation && animator && animPlayBackIndex < animPlayBackTimes.size() &&
        time > animPlayBackTimes[animPlayBackIndex]) {
        if (isBatsman && myBatsman)
            animator->speed = GetBatsmanAnimSpeed(myBatsman->lastPlayedAnimFrameTime);
        // The time was copied from a key of this same map, so looking it up by an exact float
        // finds it.
        const std::string& state =
            animationTriggerRecordTime.at(animPlayBackTimes[animPlayBackIndex++]);
        if (!state.empty()) animator->Play(state);
    }
    if (recordTransform && parentPlayBackIndex < parentPlayBackTimes.size() &&
        time > parentPlayBackTimes[parentPlayBackIndex]) {
        objToRecord->SetParent(parentRecordTime.at(parentPlayBackTimes[parentPlayBackIndex++]),
                               Keep::World);
    }
}

void ObjectRecorder::PlayBack() {
    record = false;
    recordStopTime = time;
    if (recordAnimation) {
        lastPosition = objToRecord->Position();
        lastRotation = objToRecord->EulerAngles();
        // Puts the object back where the recording began, after its present pose has been saved
        // for `StopPlayBack`.
        objToRecord->SetPosition(recordTimePosition);
        objToRecord->SetEulerAngles(recordTimeRotation);
        if (animator) {
            stateBeforePlayback = animator->CurrentState();
            if (!recordTimeAnimationHash.empty()) animator->Play(recordTimeAnimationHash);
        }
    }
    if (recordTransform) {
        Player().AddClip(BuildClip());
        Player().PlayFrom(kClipName);
    }
    objParent = objToRecord->Parent();
    // Only what took part in the ball: a figure that stood aside then stays out of its replay.
    wasShownBeforePlayback = objToRecord->ActiveSelf();
    objToRecord->SetActive(wasShownWhileRecording);
    DisableOwnBehaviours();

    // With the collider off and the body kinematic, physics cannot push the object off its
    // recorded track. Both former settings are kept, because either may already have been so.
    objCollider = objToRecord->Get<Collider>();
    if (objCollider) {
        objColliderEnabled = objCollider->Enabled();
        objCollider->SetEnabled(false);
    }
    objRigidbody = objToRecord->Get<RigidBody>();
    if (objRigidbody) {
        objIsKinematic = objRigidbody->IsKinematic();
        objRigidbody->SetKinematic(true);
    }

    animPlayBackTimes.clear();
    // The map is sorted by time, so this list ascends, as `PlayStep` needs: it looks only at the
    // next entry.
    for (const auto& [at, state] : animationTriggerRecordTime) animPlayBackTimes.push_back(at);
    parentPlayBackTimes.clear();
    for (const auto& [at, parent] : parentRecordTime) parentPlayBackTimes.push_back(at);
    animPlayBackIndex = parentPlayBackIndex = 0;
    play = true;
    // Recorded times count from the start of the recording, so the playback clock must start from
    // zero too.
    time = 0;
}

// Keeps the node's own scripts from moving it against the clip. Components that are not behaviours
// are left alone, as are those in `componentsToRetain`.
void ObjectRecorder::DisableOwnBehaviours() {
    attachedComponents.clear();
    for (const std::unique_ptr<Component>& component : node->Components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        // This recorder must skip itself, or it would switch off the steps that drive and end the
        // playback.
        if (!behaviour || behaviour == this ||
            std::ranges::find(componentsToRetain, Ref<Behaviour>(behaviour)) !=
                componentsToRetain.end())
            continue;
        // The former setting is stored first, so that a script that was already off stays off
        // afterwards.
        attachedComponents.push_back({behaviour, behaviour->Enabled()});
        behaviour->SetEnabled(false);
    }
}

void ObjectRecorder::StopPlayBack() {
    play = false;
    if (animator && isBatsman) animator->speed = 1;
    if (recordTransform && animation) animation->Stop();
    for (const ComInfo& info : attachedComponents) {
        // A component may have been destroyed during the replay, hence the test.
        if (info.component) info.component->SetEnabled(info.enabled);
    }
    attachedComponents.clear();
    objToRecord->SetPosition(lastPosition);
    objToRecord->SetEulerAngles(lastRotation);
    // Set after the pose and keeping the world place, so that the return to the old parent does
    // not shift the object.
    objToRecord->SetParent(objParent, Keep::World);
    objToRecord->SetActive(wasShownBeforePlayback);
    if (objCollider) objCollider->SetEnabled(objColliderEnabled);
    if (objRigidbody) objRigidbody->SetKinematic(objIsKinematic);
    // Without a state of its own, the one that the playback interrupted, so that nothing that the
    // replay started goes on moving him.
    const std::string& after =
        afterReplayAnimationStr.empty() ? stateBeforePlayback : afterReplayAnimationStr;
    if (animator && !after.empty()) animator->Play(after);
}

// Packs the nine scalar streams into three tracks of vectors. The times of the first stream serve
// them all, since every step writes to all nine.
AnimationClip ObjectRecorder::BuildClip() const {
    AnimationClip clip{.name = std::string(kClipName)};
    // Nothing was recorded, so there is no last key to take a length from; the clip stays without
    // tracks.
    if (keys[0].empty()) return clip;
    constexpr std::array<std::string_view, 3> kProperties{"position", "rotation", "scale"};
    for (int property = 0; property < 3; ++property) {
        AnimationTrack track{.property = std::string(kProperties[property])};
        for (size_t key = 0; key < keys[0].size(); ++key) {
            track.times.push_back(keys[0][key].time);
            // Property 1 starts at stream 3 and property 2 at stream 6, matching `kRotation` and
            // `kScale`.
            const int first = property * 3;
            track.values.emplace_back(keys[first][key].value, keys[first + 1][key].value,
                                      keys[first + 2][key].value, 0);
        }
        clip.tracks.push_back(std::move(track));
    }
    clip.length = keys[0].back().time;
    return clip;
}

ClipPlayer& ObjectRecorder::Player() {
    // Added only for a replay, so that a match that never plays one animates nothing more.
    if (!animation) animation = node->Get<ClipPlayer>();
    if (!animation) animation = node->Add<ClipPlayer>();
    return *animation;
}

}  // namespace game
