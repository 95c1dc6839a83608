/*
 * Converts the channels and extras of a model file's clip. Tracks refer to bones by name instead
 * of by index, so the clip does not depend on the node order of the file it came from.
 */
#include "engine/animation/model_clips.h"

namespace engine {
namespace {

AnimationTrack BoneTrack(const ModelFile::Node& bone, const ModelFile::Channel& channel) {
    // Each case below also sets rest, the bone's value in the model. Poser goes back to it when a
    // later clip moves other bones only, and takes a track with a rest as one whose node may be
    // missing.
    AnimationTrack track{.node = bone.name,
                         .times = channel.times,
                         .values = channel.values,
                         .stepped = channel.stepped};
    switch (channel.property) {
        case ModelFile::Property::Position:
            track.property = "position";
            track.rest = Vec4(bone.position, 0);
            break;
        case ModelFile::Property::Rotation:
            track.property = "orientation";
            track.rest = Vec4(bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w);
            // A quaternion and its negative are the same turn, so keys close to each other in
            // angle can still differ in sign.
            track.AlignQuaternions();
            break;
        case ModelFile::Property::Scale:
            track.property = "scale";
            track.rest = Vec4(bone.scale, 0);
            break;
    }
    return track;
}

}  // namespace

AnimationClip ClipFromModel(const ModelFile& file, const ModelFile::Clip& source) {
    // A clip loops only if its extras say so.
    const json::Value& extras = source.extras;
    AnimationClip clip{.name = source.name,
                       .length = source.seconds,
                       .loop = extras.Contains("loop") && extras["loop"].AsBool(),
                       .rootMotionBone = extras["rootMotion"].ToText()};
    for (const ModelFile::Channel& channel : source.channels) {
        clip.tracks.push_back(BoneTrack(file.nodes[channel.node], channel));
    }
    if (extras.Contains("events")) {
        // Events stay in the order of the file and may lie beyond the end here; StateMachine::Put
        // clamps and sorts them.
        for (const json::Value& event : extras["events"].AsArray()) {
            clip.events.push_back({.time = static_cast<float>(event["time"].AsDouble()),
                                   .method = event["method"].AsString(),
                                   .argument = event["argument"].ToText()});
        }
    }
    return clip;
}

}  // namespace engine
