/*
 * Samples the node's local pose every frame into parallel streams, then packs them into a clip and
 * plays it on the same node. `Record` restarts the clock but keeps the keys; `Stop` is what
 * empties them, so it belongs between two recordings. `Play` ends the recording first, so that the
 * playback is not recorded in turn.
 */
#include "game/presentation/replays/new_object_recorder.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace game {

REGISTER(NewObjectRecorder);

namespace {
constexpr std::string_view kClipName = "RecordedFrames";
}

void NewObjectRecorder::Record() {
    record = true;
    time = 0;
}

void NewObjectRecorder::LateUpdate() {
    if (!record) return;
    // Advanced before the key is stored, so the first key lies one frame after zero.
    time += Time::Delta();
    times.push_back(time);
    const Vec3 position = node->LocalPosition(), angles = node->LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        values[axis].push_back(position[axis]);
        // Each angle within half a turn of the one before, so that no frame spins the long way.
        std::vector<float>& turn = values[3 + axis];
        // After 350, an angle of 10 is stored as 370: the remainder of -340 is 20, a short step
        // forward instead of a long one back.
        turn.push_back(turn.empty()
                           ? angles[axis]
                           : turn.back() + std::remainder(angles[axis] - turn.back(), 360.0f));
    }
}

void NewObjectRecorder::Play() {
    record = false;
    AnimationClip clip{.name = std::string(kClipName)};
    // With no keys, the clip is still added and played, but has no tracks.
    if (!times.empty()) {
        for (int property = 0; property < 2; ++property) {
            AnimationTrack track{.property = property == 0 ? "position" : "rotation",
                                 .times = times};
            for (size_t key = 0; key < times.size(); ++key) {
                // Position reads streams 0 to 2 and rotation 3 to 5; the fourth component is only
                // filler.
                const int first = property * 3;
                track.values.emplace_back(values[first][key], values[first + 1][key],
                                          values[first + 2][key], 0);
            }
            clip.tracks.push_back(std::move(track));
        }
        clip.length = times.back();
    }
    Player().AddClip(std::move(clip));
    Player().PlayFrom(kClipName);
}

void NewObjectRecorder::Stop() {
    record = false;
    times.clear();
    for (std::vector<float>& stream : values) stream.clear();
}

// Prefers a player that is set or already on the node, and adds one only when there is none.
ClipPlayer& NewObjectRecorder::Player() {
    if (!animation) animation = node->Get<ClipPlayer>();
    if (!animation) animation = node->Add<ClipPlayer>();
    return *animation;
}

}  // namespace game
