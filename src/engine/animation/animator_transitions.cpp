/*
 * Holds the parameters and decides which transition they allow. Setting a value marks it as news,
 * and transitions from any state are considered only for news, while those of the current state
 * just test the values. Take uses up what its conditions read and then enters the new state.
 */
#include "engine/animation/animator.h"

namespace engine {

void Animator::SetFloat(std::string_view name, float value) {
    auto found = parameters.find(name);
    if (found == parameters.end()) found = parameters.emplace(name, Parameter{.fresh = true}).first;
    Parameter& parameter = found->second;
    // Setting the same value again is no news, unless a state was played by name in between. The
    // mark is only added here, so a change not yet looked at survives a second call.
    parameter.fresh |= parameter.overruled || parameter.value != value;
    parameter.overruled = false;
    parameter.value = value;
}

void Animator::SetTrigger(std::string name) {
    parameters[name] = {.value = 1, .isTrigger = true, .fresh = true};
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second.value;
}

// Values set before a state was played by name must not pull the animator out of it. Triggers
// still waiting are spared, so they can act afterwards.
void Animator::OverruleParameters() {
    for (auto& [name, parameter] : parameters) {
        if (parameter.IsSetTrigger()) continue;
        parameter.fresh = false;
        parameter.overruled = true;
    }
}

bool Animator::Allows(const StateMachine::Transition& transition) const {
    // A parameter that was never set reads as 0.
    return NormalizedTime() >= transition.after &&
           std::ranges::all_of(transition.conditions, [this](const auto& condition) {
               return condition.HoldsFor(GetFloat(condition.parameter));
           });
}

bool Animator::Tests(const StateMachine::Transition& transition,
                     bool (Parameter::*kind)() const) const {
    return std::ranges::any_of(transition.conditions, [&](const auto& condition) {
        const auto found = parameters.find(condition.parameter);
        return found != parameters.end() && (found->second.*kind)();
    });
}

bool Animator::TakeTransitionFromAnyState() {
    // Without this need for news, a bool that stays true would enter its state again as soon as
    // that ended.
    if (std::ranges::none_of(parameters | std::views::values, &Parameter::IsNews)) return false;
    for (const StateMachine::Transition& transition : Machine().fromAnyState) {
        if (!Tests(transition, &Parameter::IsNews) || !Allows(transition)) continue;
        // Only a trigger restarts a state that is still playing.
        const bool isThere = transition.to == Current().state && IsPlaying();
        if (isThere && !Tests(transition, &Parameter::IsSetTrigger)) continue;
        Take(transition);
        return true;
    }
    // Reached only when nothing was taken, so values are marked as seen after every transition had
    // its chance. A set trigger remains news until a transition takes it.
    for (auto& [name, parameter] : parameters) parameter.fresh = false;
    return false;
}

void Animator::TakeTransitionOfState(Timed timed) {
    if (!State()) return;
    // The first transition that is allowed wins, so their order is their priority.
    for (const StateMachine::Transition& transition : State()->transitions) {
        if ((timed == Timed::Include || transition.after == 0) && Allows(transition)) {
            return Take(transition);
        }
    }
}

// Triggers go back to 0, so each works once; other parameters keep their value and only stop being
// news.
void Animator::Take(const StateMachine::Transition& transition) {
    for (const StateMachine::Condition& condition : transition.conditions) {
        const auto found = parameters.find(condition.parameter);
        if (found == parameters.end()) continue;
        found->second.fresh = false;
        if (found->second.isTrigger) found->second.value = 0;
    }
    Enter(transition.to, transition.fadeSeconds);
}

}  // namespace engine
