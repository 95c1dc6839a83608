#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine::tween {

struct Playable;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a tween, which plays by itself from the next tween phase, also on inactive objects.
/// Its start value is read when it first runs. It ends when its target dies, and is gone once
/// complete unless `AutoKill(false)`. Every operation on an unset or ended handle does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<Playable> playable) : playable(std::move(playable)) {}

    Tween& Ease(engine::Ease ease);
    Tween& Delay(float seconds);
    Tween& Loops(int count, Loop kind = Loop::Restart);
    /// The end value is an offset from the start.
    Tween& Relative();
    /// Jumps to the given value now, and plays from there to the value it had.
    Tween& From();
    Tween& RealTime(bool real = true);
    Tween& TimeScale(float scale);
    Tween& AutoKill(bool kill);
    /// Also ends with this object, and is killed by it: for tweens whose callbacks use `this`.
    Tween& Owner(const Ref<Object>& owner);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);

    void Play();
    void Pause();
    void PlayBackwards();
    /// Back to the start values, paused.
    void Rewind();
    void Restart();
    /// Jumps to the end and calls `OnComplete`; those inside a sequence only `withCallbacks`.
    void Complete(bool withCallbacks = false);
    /// Stops where it is and calls nothing, unless it is to `complete` first.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// With all loops, without the delay.
    float Duration() const;
    explicit operator bool() const { return IsActive(); }
    /// Waits until it is complete or gone.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::shared_ptr<Playable> playable;
};

/// Tweens and callbacks on one time line. What is put in belongs to it and can't be steered alone;
/// one whose target has died is skipped.
class Sequence : public Tween {
public:
    /// Unset, for a field. `NewSequence` makes one.
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Playable> playable) : Tween(std::move(playable)) {}

    Sequence& Append(const Tween& tween);
    /// Starts together with what was last appended.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);
};

/// It ends with `owner`, so its callbacks may capture the owner's `this`.
Sequence NewSequence(const Ref<Object>& owner);
Tween DelayedCall(const Ref<Object>& owner, float seconds, Tween::Callback callback);

/// Kills the tweens that have this target or owner. Moves, scales and turns target the node.
void Kill(const Ref<Object>& target, bool complete = false);

/// Any value of up to four numbers. The functions are only called while `target` lives.
Tween To(const Ref<Object>& target, std::function<Vec4()> get, std::function<void(Vec4)> set,
         Vec4 to, float seconds);
Tween Number(const Ref<Object>& owner, float from, float to, float seconds,
             std::function<void(float)> set);

// Nodes. Plain moves are in the world.
Tween Move(NodeOf node, Vec3 to, float seconds);
Tween LocalMove(NodeOf node, Vec3 to, float seconds);
Tween LocalMoveX(NodeOf node, float to, float seconds);
Tween LocalMoveY(NodeOf node, float to, float seconds);
Tween Scale(NodeOf node, Vec3 to, float seconds);
Tween Scale(NodeOf node, float to, float seconds);
Tween ScaleX(NodeOf node, float to, float seconds);
Tween ScaleY(NodeOf node, float to, float seconds);

enum class Turn {
    Shortest,
    Full,  ///< As far as the numbers say: -2880 degrees is eight turns.
};
Tween Rotate(NodeOf node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(NodeOf node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

enum class PathShape { Straight, Smooth };
/// From where it is through the world points, at an even speed.
Tween Path(NodeOf node, std::vector<Vec3> points, float seconds,
           PathShape shape = PathShape::Straight);

// These fade out and end where they began. `vibrato` is swings a second.
Tween ShakePosition(NodeOf node, float seconds, Vec3 strength, int vibrato = 10);
Tween ShakeRotation(NodeOf node, float seconds, Vec3 strength, int vibrato = 10);
Tween ShakeScale(NodeOf node, float seconds, Vec3 strength, int vibrato = 10);
Tween PunchRotation(NodeOf node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(NodeOf node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

namespace detail {

inline Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
inline Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 Pack(Vec3 value) {
    return {value, 0};
}
inline Vec4 Pack(Color value) {
    return value.ToVector();
}
template <class Value>
Value Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<Value, float>)
        return packed.x;
    else if constexpr (std::is_same_v<Value, Color>)
        return Color::FromVector(packed);
    else
        return Value(packed);
}

}  // namespace detail

/// A property of a component, by its accessors: `Property(lamp, &Lamp::Glow, &Lamp::SetGlow, 1.0f,
/// 2)`.
template <class T, class Value>
Tween Property(const Ref<T>& target, auto get, auto set, Value to, float seconds) {
    T* object = &*target;
    return To(
        target, [=] { return detail::Pack((object->*get)()); },
        [=](Vec4 value) { (object->*set)(detail::Unpack<Value>(value)); }, detail::Pack(to),
        seconds);
}

/// One axis of such a property, leaving the others to whoever else moves them.
template <class T>
Tween Axis(const Ref<T>& target, auto get, auto set, int axis, float to, float seconds) {
    T* object = &*target;
    return To(
        target, [=] { return detail::Pack((object->*get)()[axis]); },
        [=](Vec4 value) {
            auto whole = (object->*get)();
            whole[axis] = value.x;
            (object->*set)(whole);
        },
        detail::Pack(to), seconds);
}

// Components, by the accessors that graphics, groups, rectangles and sources share.
template <class T>
Tween Fade(const Ref<T>& target, float to, float seconds) {
    return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
}
template <class T>
Tween Tint(const Ref<T>& target, Color to, float seconds) {
    return Property(target, &T::GetColor, &T::SetColor, to, seconds);
}
template <class T>
Tween Fill(const Ref<T>& image, float to, float seconds) {
    return Property(image, &T::FillAmount, &T::SetFillAmount, to, seconds);
}
template <class T>
Tween Volume(const Ref<T>& source, float to, float seconds) {
    return Property(source, &T::Volume, &T::SetVolume, to, seconds);
}
template <class T>
Tween AnchorMove(const Ref<T>& rect, Vec2 to, float seconds) {
    return Property(rect, &T::AnchoredPosition, &T::SetAnchoredPosition, to, seconds);
}
template <class T>
Tween AnchorMoveX(const Ref<T>& rect, float to, float seconds) {
    return Axis(rect, &T::AnchoredPosition, &T::SetAnchoredPosition, 0, to, seconds);
}
template <class T>
Tween AnchorMoveY(const Ref<T>& rect, float to, float seconds) {
    return Axis(rect, &T::AnchoredPosition, &T::SetAnchoredPosition, 1, to, seconds);
}
template <class T>
Tween Resize(const Ref<T>& rect, Vec2 to, float seconds) {
    return Property(rect, &T::SizeDelta, &T::SetSizeDelta, to, seconds);
}
template <class T>
Tween Pivot(const Ref<T>& rect, Vec2 to, float seconds) {
    return Property(rect, &T::Pivot, &T::SetPivot, to, seconds);
}
template <class T>
Tween PivotX(const Ref<T>& rect, float to, float seconds) {
    return Axis(rect, &T::Pivot, &T::SetPivot, 0, to, seconds);
}
template <class T>
Tween PivotY(const Ref<T>& rect, float to, float seconds) {
    return Axis(rect, &T::Pivot, &T::SetPivot, 1, to, seconds);
}

}  // namespace engine::tween
