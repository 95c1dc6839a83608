/*
 * Keeps the playback of the current state and takes it through a frame. Advance moves the time,
 * the blend and the root motion on and poses; FireEvents then sends the events that have come due
 * and takes the transitions that wait for a point of their state. Play, Restart and the
 * transitions all change the state through Enter. The playback is made on first use, so code that
 * reads current directly has to call State or Current first.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/poser.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

REGISTER(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    World::Get<AnimationSystem>().Add(*this);
}

// The match and the poser refer to nodes of the original, and a fade blends from a pose held in
// that poser, so none of them is taken over.
void Animator::OnCloned(const Component& original) {
    const auto& source = static_cast<const Animator&>(original);
    parameters = source.parameters;
    current = source.current;
}

void Animator::SetController(Asset<StateMachine> value) {
    controller = std::move(value);
    Restart();
}

// There is no restart: the current playback and the outgoing one of a fade keep their indices,
// which from now on select from the new machine.
void Animator::ExtendController(std::shared_ptr<StateMachine> extended) {
    controller = std::move(extended);
}

// Enter comes first for its side effects: it drops fade and match and raises stateChanges, which
// stops an event loop under way. The reset then lets Current begin in the start state instead of
// staying in none.
void Animator::Restart() {
    Enter(StateMachine::kNone, 0);
    current.reset();
    parameters.clear();
}

// Without a controller an empty machine stands in, whose start is kNone, so callers need no null
// check.
const StateMachine& Animator::Machine() const {
    static const StateMachine kEmpty;
    const StateMachine* machine = controller.Get();
    return machine ? *machine : kEmpty;
}

Animator::Playback& Animator::Current() const {
    if (!current) current = Playback{.state = Machine().start};
    return *current;
}

// Points into the controller's states, so don't keep it across a call that may swap the
// controller.
const StateMachine::State* Animator::State() const {
    const int index = Current().state;
    return index == StateMachine::kNone ? nullptr : &Machine().states[index];
}

std::string Animator::CurrentState() const {
    return State() ? State()->name : "";
}

bool Animator::IsInState(std::string_view state) const {
    return State() && State()->name == state;
}

bool Animator::IsPlaying() const {
    return State() && !State()->HasEndedAt(Current().time);
}

// At 5 seconds of a 2 second clip this is 2.5. A clip of no length counts as 1, which lets
// transitions that wait for its end go ahead.
float Animator::NormalizedTime() const {
    if (!State()) return 0;
    const float length = State()->clip->length;
    return length > 0 ? static_cast<float>(Current().time / length) : 1;
}

float Animator::Length(std::string_view state) const {
    const int index = Machine().Find(state);
    return index == StateMachine::kNone ? 0 : Machine().states[index].clip->length;
}

std::optional<float> Animator::EventTime(std::string_view state, std::string_view method) const {
    const int index = Machine().Find(state);
    if (index == StateMachine::kNone) return std::nullopt;
    const std::vector<AnimationEvent>& events = Machine().states[index].events;
    const auto found = std::ranges::find(events, method, &AnimationEvent::method);
    return found == events.end() ? std::nullopt : std::optional(found->time);
}

int Animator::FindOrLog(std::string_view state) const {
    const int index = Machine().Find(state);
    if (index == StateMachine::kNone) {
        log::Warning("{} has no animation state \"{}\"", node->Path(), state);
    }
    return index;
}

void Animator::Play(std::string state) {
    CrossFade(state, 0);
}

// The parameters are overruled even if the state just plays on, or an older value could still move
// the animator away from the state asked for.
void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = FindOrLog(state);
    if (index == StateMachine::kNone) return;
    OverruleParameters();
    if (index != Current().state || !IsPlaying()) Enter(index, seconds);
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    const int index = FindOrLog(state);
    if (index == StateMachine::kNone) return;
    OverruleParameters();
    Enter(index, 0);
    // Passes over earlier events by counting them. From 0.5 of a 2 second clip with events at 0.5
    // and 1 seconds, the time is 1 and nextEvent becomes 1, so the event at exactly 1 still fires.
    current->time = std::max(0.0f, normalizedTime) * State()->clip->length;
    while (NextEventTime() < current->time) ++current->nextEvent;
}

// The pose is held and the outgoing playback copied before current is replaced. Entering the same
// state again counts as a change too.
void Animator::Enter(int state, float fadeSeconds) {
    if (fadeSeconds > 0) {
        GetPoser().HoldPresentPose();
        // A blend of two states, or a state that never showed, is not played on.
        fade = Fade{.seconds = fadeSeconds, .outgoing = posed && !fade ? Current() : Playback{}};
    } else {
        fade.reset();
    }
    current = Playback{.state = state};
    match.reset();
    // Holds back the events of the new state until it has been posed, and tells PoseIfChanged to
    // do so in this frame.
    posed = false;
    ++stateChanges;
}

void Animator::Advance() {
    // Timed transitions are left to FireEvents, so that the events before that point are sent
    // before the state is left.
    if (!TakeTransitionFromAnyState()) TakeTransitionOfState(Timed::Skip);
    const StateMachine::State* state = State();
    if (!state) return;

    // A negative speed counts as 0, so time never runs backwards. The fade follows this speed too,
    // but not that of the state.
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0f);
    const double previousTime = current->time;
    current->time += seconds * std::max(state->speed, 0.0f);
    if (fade) AdvanceFade(seconds);
    if (applyRootMotion) {
        const Vec3 travel = RootTravel(previousTime, current->time);
        if (travel != Vec3()) node->SetPosition(node->Position() + travel);
    }
    // This leaves the bones in the pose of the target time, so Pose has to come after it.
    if (match) SlideToTarget(previousTime);
    Pose();
}

// With events at 0.5 and 1.5 in a looping 2 second clip, nextEvent 3 is pass 1, event 1, so 2 +
// 1.5 = 3.5. Without a loop there is no second pass.
double Animator::NextEventTime() const {
    const StateMachine::State* state = State();
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (!state || state->events.empty()) return kNever;
    const size_t pass = current->nextEvent / state->events.size();
    if (pass > 0 && !state->Loops()) return kNever;
    return static_cast<double>(pass) * state->clip->length +
           state->events[current->nextEvent % state->events.size()].time;
}

void Animator::FireEvents() {
    // Another animator's event may have moved this one on; a new state waits for its first frame.
    if (!posed || TakeTransitionFromAnyState()) return;
    // A handler may leave this state, even to enter it again, which the index alone would not
    // show.
    const unsigned visit = stateChanges;
    const auto stillHere = [&] {
        return IsAlive() && IsRunning() && stateChanges == visit && !TakeTransitionFromAnyState();
    };
    // A long frame can owe several events, even of several passes. The list is fetched anew each
    // time, because a handler may extend the controller without a change of state.
    while (NextEventTime() <= Current().time) {
        const std::vector<AnimationEvent>& events = State()->events;
        Send(events[current->nextEvent++ % events.size()]);
        if (!stillHere()) return;
    }
    // The flag belongs to the playback, so the end is announced once for each time the state is
    // entered.
    if (State() && !IsPlaying() && !std::exchange(current->endAnnounced, true)) {
        onFinished.Raise(CurrentState());
        if (!stillHere()) return;
    }
    TakeTransitionOfState(Timed::Include);
}

// Takes a copy, because the handler may replace the machine that holds the event.
void Animator::Send(AnimationEvent event) {
    const Ref<Node> target = event.target.empty() ? node : node->Find(event.target);
    if (!target) {
        errors::Report(node->Path(), "no target " + event.target + " for event " + event.method);
        return;
    }
    errors::Guard(event.method, [&] {
        // Clips are shared, so an event without a receiver is no fault.
        if (!target->Send(event.method, {event.argument})) {
            log::Info("Nothing on {} takes the animation event {}", target->name, event.method);
        }
    });
}

}  // namespace engine
