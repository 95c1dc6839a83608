/*
 * Turns baked clips into animation channels for a model and into XML about their marks.
 * ToAnimation splits the poses into a position and a rotation channel for each bone, and Thinned
 * drops the frames that a straight blend restores within a tolerance. The XML writers go through
 * Marked, which is what allows them to read a clip's mark and call MarkPoint without a check.
 */
#include "content_builder/clips/clip_export.h"

#include "content_builder/formats/recipe.h"
#include "engine/core/json.h"

namespace builder {
namespace {

namespace json = engine::json;

/// Half a degree, as a distance between unit quaternions.
constexpr float kRotationTolerance = 0.004f;
// In the units of the bones' positions.
constexpr float kPositionTolerance = 0.02f;

// Walks forward from the last kept frame and drops frames for as long as one straight blend fits
// all of them. Values 0, 1, 2, 0 at even times become 0, 2, 0: the 1 lies on the line from 0 to 2,
// but no line from the first 0 to the last passes near the 2.
Model::Channel Thinned(Model::Channel full, float tolerance) {
    const auto blendsBetween = [&](size_t from, size_t to) {
        for (size_t frame = from + 1; frame < to; ++frame) {
            const float t =
                (full.times[frame] - full.times[from]) / (full.times[to] - full.times[from]);
            // Rotations are blended component by component as well, so neighbouring quaternions
            // must not have opposite signs. ToAnimation sees to that before it calls this.
            if (glm::distance(glm::mix(full.values[from], full.values[to], t), full.values[frame]) >
                tolerance)
                return false;
        }
        return true;
    };
    Model::Channel thin{.node = full.node, .property = full.property};
    size_t kept = 0;
    for (size_t frame = 0; frame < full.times.size(); ++frame) {
        // The first and last frames are kept, so the channel retains its full length. The test
        // reaches to the next frame, so whichever frame is kept next, the blend up to it has
        // already been checked against all the dropped ones.
        if (frame > 0 && frame + 1 < full.times.size() && blendsBetween(kept, frame + 1)) continue;
        kept = frame;
        thin.times.push_back(full.times[frame]);
        thin.values.push_back(full.values[frame]);
    }
    return thin;
}

std::string Extras(const BakedClip& clip) {
    json::Array events;
    for (const ClipEvent& event : clip.events) {
        events.push_back(json::Object{
            {"time", event.time}, {"method", event.method}, {"argument", event.argument}});
    }
    json::Value extras = json::Object{{"loop", clip.loops}, {"events", events}};
    // The key is present only for clips that travel, and names the bone whose movement is to be
    // taken over.
    if (clip.travels) extras.Set("rootMotion", Skeleton()[bone::Root].name);
    return extras.Dump();
}

std::string Decimal(float value) {
    return fmt::format("{:.3f}", value);
}

void AddText(Element parent, const char* name, const std::string& text) {
    parent.append_child(name).text() = text.c_str();
}

// The view is lazy and refers to the caller's vector, so it must not outlive it.
auto Marked(const std::vector<BakedClip>& clips) {
    return clips | std::views::filter([](const BakedClip& clip) { return clip.mark.has_value(); });
}

}  // namespace

Model::Animation ToAnimation(const BakedClip& clip) {
    Model::Animation animation{.name = clip.name, .extras = Extras(clip)};
    for (int id = 0; id < bone::Count; ++id) {
        // Both channels start with the times of all frames and get one value for each pose, so
        // times and values stay paired until Thinned drops them together.
        Model::Channel position{id, Model::Property::Position, clip.times};
        Model::Channel rotation{id, Model::Property::Rotation, clip.times};
        for (const Pose& pose : clip.poses) {
            const Placement local = LocalPlacement(pose, id);
            const glm::quat turn = glm::normalize(local.rotation);
            glm::vec4 value(turn.x, turn.y, turn.z, turn.w);
            // Of the two quaternions of a rotation, the one that blends the short way round.
            if (!rotation.values.empty() && glm::dot(value, rotation.values.back()) < 0)
                value = -value;
            rotation.values.push_back(value);
            position.values.emplace_back(local.position, 0);
        }
        // The other bones get a rotation channel only.
        if (id == bone::Root || id == bone::Hips || id == bone::Bat) {
            animation.channels.push_back(Thinned(position, kPositionTolerance));
        }
        // BakeClip turns the Root bone only to stage a clip, so elsewhere its rotation is left
        // out.
        if (id != bone::Root || clip.staged)
            animation.channels.push_back(Thinned(rotation, kRotationTolerance));
    }
    return animation;
}

std::string BattingTable(const std::vector<BakedClip>& clips) {
    pugi::xml_document document;
    Element shots = document.append_child("batting_shot_animations").append_child("shots");
    for (const BakedClip& clip : Marked(clips)) {
        Element shot = shots.append_child("shot");
        AddText(shot, "animation_name", clip.name);
        // The time is in seconds with three decimals: 0.41667 is written as 0.417.
        AddText(shot, "shot_frame_time", Decimal(clip.mark->time));
    }
    return ToText(document.document_element());
}

std::string CatchTable(const char* root, const std::vector<BakedClip>& clips) {
    pugi::xml_document document;
    Element rows = document.append_child(root).append_child("animations");
    for (const BakedClip& clip : Marked(clips)) {
        Element row = rows.append_child("animation_info");
        AddText(row, "animation_name", clip.name);
        AddText(row, "catch_frame_time", Decimal(clip.mark->time));
        Element position = row.append_child("catch_position");
        const glm::vec3 point = clip.MarkPoint();
        AddText(position, "x", Decimal(point.x));
        AddText(position, "y", Decimal(point.y));
        AddText(position, "z", Decimal(point.z));
        // Only clips that set the variable "length" get this element, and its text is passed on as
        // it stands.
        if (const auto length = clip.variables.find("length"); length != clip.variables.end()) {
            AddText(row, "ball_length", length->second);
        }
    }
    return ToText(document.document_element());
}

std::string MarkPrefab(const char* name, const std::vector<BakedClip>& clips) {
    pugi::xml_document document;
    Element holder = document.append_child("Prefab").append_child("Node");
    holder.append_attribute("name") = name;
    for (const BakedClip& clip : Marked(clips)) {
        const glm::vec3 point = clip.MarkPoint();
        // starts_with counts as 1 or 0 in the call of substr, so "#drive" becomes "drive" and
        // "drive" stays whole.
        Element node = holder.append_child("Node");
        // A '#' would be taken for a component's number in a reference.
        node.append_attribute("name") = clip.name.substr(clip.name.starts_with('#')).c_str();
        node.append_attribute("position") =
            fmt::format("{:.2f} {:.2f} {:.2f}", point.x, point.y, point.z).c_str();
    }
    return ToText(document.document_element());
}

}  // namespace builder
