/*
 * Turns the playback into poses and into movement of the node. In a frame, AdvanceFade first moves
 * the held pose on, root motion and SlideToTarget then move the node, and Pose writes the state's
 * clip last, weighted by how far the fade has come. The poser is made on first use and keeps the
 * held pose between frames.
 */
#include "engine/animation/animator.h"
#include "engine/animation/poser.h"

namespace engine {

Poser& Animator::GetPoser() {
    if (!poser) poser = std::make_unique<Poser>(node);
    return *poser;
}

// The state being left plays on underneath, at its own speed, by renewing the held pose. Once the
// fade is reset, Pose writes with full weight.
void Animator::AdvanceFade(float seconds) {
    fade->elapsed += seconds;
    if (fade->elapsed >= fade->seconds) return fade.reset();
    Playback& outgoing = fade->outgoing;
    if (outgoing.state == StateMachine::kNone) return;
    const StateMachine::State& state = Machine().states[outgoing.state];
    outgoing.time += seconds * std::max(state.speed, 0.0f);
    GetPoser().Hold({state.clip, state.ClipTime(outgoing.time), applyRootMotion});
}

void Animator::PoseIfChanged() {
    if (!posed) Pose();
}

void Animator::Pose() {
    const StateMachine::State* state = State();
    if (!state) return;
    posed = true;
    // Bones are written for ever, because corrections after animation build on a fresh pose.
    if (current->endPosed && !state->clip->MovesBones()) return;
    // Set only when the last frame is written without a blend. From then on, a clip that moves no
    // bones leaves its properties to other code.
    current->endPosed = !fade && state->HasEndedAt(current->time);
    GetPoser().Apply({state->clip, state->ClipTime(current->time), applyRootMotion},
                     fade ? fade->elapsed / fade->seconds : 1);
}

void Animator::Sample(std::string_view state, float seconds) {
    const int index = FindOrLog(state);
    if (index == StateMachine::kNone) return;
    GetPoser().Apply({Machine().states[index].clip, seconds, false}, 1);
}

// From 1.5 to 2.5 seconds of a looping 2 second clip that moves 1 unit per second, the samples
// differ by 0.5 - 1.5 = -1, and one pass begun adds 2, which gives 1.
Vec3 Animator::RootTravel(double from, double to) const {
    const StateMachine::State& state = *State();
    const AnimationTrack* track = state.clip->RootMotionTrack();
    if (!track) return {};
    const float length = state.clip->length;
    const auto at = [track](float time) { return Vec3(track->Sample(time, track->KeyAt(time))); };
    Vec3 travel = at(state.ClipTime(to)) - at(state.ClipTime(from));
    if (state.Loops()) {
        const double passes = std::floor(to / length) - std::floor(from / length);
        travel += (at(length) - at(0)) * static_cast<float>(passes);
    }
    // With w at 0 the matrix turns and scales the travel but does not add the node's position.
    return node->WorldMatrix() * Vec4(travel, 0);
}

void Animator::MatchTarget(Vec3 point, std::string_view bone, Vec3 weights, float from, float to) {
    const StateMachine::State* state = State();
    const Ref<Node> part = bone.empty() ? node : Bone(bone);
    match.reset();
    if (!state || !part) return;
    const double length = state->clip->length;
    // At 5 seconds of a looping 2 second clip the pass began at 4, so 0.25 to 0.75 means 4.5 to
    // 5.5. A window that is already over gives no match.
    const double passStart = state->Loops() ? std::floor(current->time / length) * length : 0;
    const double end = passStart + to * length;
    if (end > current->time) match = Match{point, weights, part, passStart + from * length, end};
}

void Animator::SlideToTarget(double previousTime) {
    const Match goal = *match;
    const double now = current->time;
    const double since = std::max(previousTime, goal.from);
    const bool arrives = now >= goal.to;
    if (arrives) match.reset();
    if (!goal.bone || (!arrives && now <= since)) return;

    // The miss is measured anew in each frame, because the game may move or turn the node too.
    const Vec3 travelToCome = applyRootMotion ? RootTravel(now, goal.to) : Vec3();
    // Poses the end of the window to see where the bone will be by then, before the root motion
    // still to come.
    GetPoser().Apply({State()->clip, State()->ClipTime(goal.to), applyRootMotion}, 1);
    const Vec3 miss = goal.point - (goal.bone->Position() + travelToCome);
    // Spreads the rest evenly over the time left: with 0.1 of 1 second gone it is a tenth, and on
    // arrival all of it.
    const float share = arrives ? 1 : static_cast<float>((now - since) / (goal.to - since));
    // The weight applies to the whole way, not to what is left. For a miss of 4 at weight 0.5 the
    // whole slide is 2; after 1 of it the miss is 3, and (3 + 1) * 0.5 - 1 leaves 1.
    const Vec3 slide = ((miss + goal.slid) * goal.weights - goal.slid) * share;
    node->SetPosition(node->Position() + slide);
    if (match) match->slid += slide;
}

}  // namespace engine
