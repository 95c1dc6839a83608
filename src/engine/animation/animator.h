#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/state_machine.h"
#include "engine/assets/asset.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

class Poser;

/// Runs a state machine that poses bones and other properties below its node, and calls the
/// methods that its events name. See docs/animation.md. A missing state is only logged.
class Animator : public Component {
public:
    /// 0 or more; multiplies the speed of every state.
    float speed = 1;
    bool applyRootMotion = false;
    /// Ignores the time scale, for what must move while the game is paused.
    bool realTime = false;
    /// A state that does not loop has reached its end; carries the state's name.
    Signal<const std::string&> onFinished;

    Animator();
    ~Animator() override;

    const Asset<StateMachine>& Controller() const { return controller; }
    /// Starts afresh.
    void SetController(Asset<StateMachine> value);

    /// Cuts to a state. One that is current and has not ended just plays on.
    void Play(std::string state);
    /// Cuts to a point of a state, also of the current one. Events before it do not fire.
    void PlayFrom(std::string_view state, float normalizedTime = 0);
    /// Like `Play`, but blends over.
    void CrossFade(std::string_view state, float seconds);
    /// Poses everything as at that second of a state, now. The state machine is left as it is.
    void Sample(std::string_view state, float seconds);
    /// Back to the start state, with every parameter at 0.
    void Restart();

    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    int GetInteger(std::string_view name) const { return math::RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Empty when there is none. During a fade, the state being entered.
    std::string CurrentState() const;
    bool IsInState(std::string_view state) const;
    bool IsInTransition() const { return fade.has_value(); }
    /// There is a current state, and it loops or has not ended.
    bool IsPlaying() const;
    /// Passes of the current state; it grows past 1, loop or not.
    float NormalizedTime() const;
    /// Seconds of a state's clip at speed 1; 0 when there is no such state.
    float Length(std::string_view state) const;
    /// The second of the state's first event of that method.
    std::optional<float> EventTime(std::string_view state, std::string_view method) const;

    /// By name, such as "RightHand"; unset when there is none.
    Ref<Node> Bone(std::string_view name) const { return node->FindDescendant(name); }

    /// Slides the node between two normalised times of this pass of the current state, so that the
    /// bone (empty: the node itself) ends on `point`. `weights` is 0 to 1 for each world axis.
    /// Leaving the state calls it off.
    void MatchTarget(Vec3 point, std::string_view bone, Vec3 weights, float from, float to);
    bool IsMatchingTarget() const { return match.has_value(); }

protected:
    /// Leaves the current state for none; everything keeps its pose.
    void LeaveState() { Enter(StateMachine::kNone, 0); }
    /// Swaps in a machine that has the states of the present one at the same indices.
    void ExtendController(std::shared_ptr<StateMachine> extended);

private:
    friend class AnimationSystem;

    /// Whether transitions that wait for a point of their state count.
    enum class Timed { Skip, Include };

    struct Parameter {
        float value = 0;
        bool isTrigger = false;
        /// Transitions from any state have not seen this value yet.
        bool fresh = false;
        /// A state was played by name since, so that even the same value is news.
        bool overruled = false;

        bool IsSetTrigger() const { return isTrigger && value != 0; }
        bool IsNews() const { return fresh || IsSetTrigger(); }
    };
    struct Playback {
        int state = StateMachine::kNone;
        /// Seconds of the clip, over all passes.
        double time = 0;
        /// Counts the events of all passes.
        size_t nextEvent = 0;
        bool endPosed = false;
        bool endAnnounced = false;
    };
    struct Fade {
        float seconds = 0, elapsed = 0;
        /// Without a state, the fade starts from a still pose.
        Playback outgoing;
    };
    struct Match {
        Vec3 point, weights;
        Ref<Node> bone;
        /// On the scale of `Playback::time`.
        double from = 0, to = 0;
        Vec3 slid;
    };

    void OnEnable() override;
    void OnCloned(const Component& original) override;
    void OnNodeDeactivated() override { Restart(); }

    // The steps of a frame, in this order.
    void Advance();
    void FireEvents();
    void PoseIfChanged();

    const StateMachine& Machine() const;
    Playback& Current() const;
    /// Null when there is none.
    const StateMachine::State* State() const;
    int FindOrLog(std::string_view state) const;
    void Enter(int state, float fadeSeconds);
    bool TakeTransitionFromAnyState();
    void TakeTransitionOfState(Timed timed);
    void OverruleParameters();
    /// Whether any parameter of its conditions is of that kind.
    bool Tests(const StateMachine::Transition& transition, bool (Parameter::*kind)() const) const;
    bool Allows(const StateMachine::Transition& transition) const;
    void Take(const StateMachine::Transition& transition);
    /// On the scale of `Playback::time`; infinite when no more will come.
    double NextEventTime() const;
    void Send(AnimationEvent event);

    Poser& GetPoser();
    void AdvanceFade(float seconds);
    void Pose();
    Vec3 RootTravel(double from, double to) const;
    void SlideToTarget(double previousTime);

    Asset<StateMachine> controller;
    std::map<std::string, Parameter, std::less<>> parameters;
    /// Unset until first needed, when it begins in the start state.
    mutable std::optional<Playback> current;
    std::optional<Fade> fade;
    std::optional<Match> match;
    std::unique_ptr<Poser> poser;
    /// Rises with every change of state, which tells an event's caller that its state was left.
    unsigned stateChanges = 0;
    bool posed = false, listed = false;

    REFLECT(Animator, controller, speed, applyRootMotion, realTime, onFinished, Play, SetTrigger,
            Restart);
};

}  // namespace engine
