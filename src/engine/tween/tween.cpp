/*
 * Implements the handles through which tweens are built and steered. A handle shares a Playable
 * with the list in TweenSystem: setters write straight into its fields, which are read when it
 * next advances, while Rewind, Restart and Complete seek at once. A handle without a playable
 * ignores these calls, so chains need no checks. Sequence methods place tweens and callbacks on a
 * Timeline, whose lastAppend marks where a joined tween starts. Configure a tween before adding it
 * to a sequence, since its delay and length are read at that moment.
 */
#include "engine/tween/tween.h"

#include "engine/tween/playable.h"

namespace engine::tween {
namespace {

std::vector<std::shared_ptr<Playable>>& All() {
    return World::Get<TweenSystem>().playables;
}

template <class Handle, class Value, class Given>
Handle& Set(Handle& handle, const std::shared_ptr<Playable>& playable, Value Playable::* member,
            Given&& value) {
    if (playable) (*playable).*member = std::forward<Given>(value);
    return handle;
}

// A nested tween is moved by its timeline, so it cannot be rewound, completed or killed through
// its own handle.
bool Steerable(const std::shared_ptr<Playable>& playable) {
    return playable && !playable->nested && !playable->IsGone();
}

/// A node and its interface rectangle are one thing to whoever moves them.
Object* Identity(const Ref<Object>& object) {
    return dynamic_cast<Placement*>(object.Get()) ? object.As<Component>()->node.Get()
                                                  : object.Get();
}

// A match is either the owner or the target. An unset object matches nothing, or it would hit the
// tweens that have no target.
bool BelongsTo(const std::shared_ptr<Playable>& playable, const Ref<Object>& object) {
    return object && Steerable(playable) &&
           (playable->owner == object || Identity(playable->target) == Identity(object));
}

Timeline* AsTimeline(const std::shared_ptr<Playable>& playable) {
    return dynamic_cast<Timeline*>(playable.get());
}

}  // namespace

Tween& Tween::Ease(engine::Ease ease) {
    return Set(*this, playable, &Playable::ease, ease);
}
Tween& Tween::Delay(float seconds) {
    return Set(*this, playable, &Playable::delay, std::max(seconds, 0.0f));
}
Tween& Tween::RealTime(bool real) {
    return Set(*this, playable, &Playable::realTime, real);
}
Tween& Tween::TimeScale(float scale) {
    return Set(*this, playable, &Playable::timeScale, scale);
}
Tween& Tween::AutoKill(bool kill) {
    return Set(*this, playable, &Playable::autoKill, kill);
}
Tween& Tween::OnStepComplete(Callback callback) {
    return Set(*this, playable, &Playable::onStepComplete, std::move(callback));
}
Tween& Tween::OnComplete(Callback callback) {
    return Set(*this, playable, &Playable::onComplete, std::move(callback));
}

// A negative count repeats without end.
Tween& Tween::Loops(int count, Loop kind) {
    Set(*this, playable, &Playable::loops, count);
    return Set(*this, playable, &Playable::loopKind, kind);
}

Tween& Tween::Owner(const Ref<Object>& owner) {
    Set(*this, playable, &Playable::owner, owner);
    // The flag tells a tween whose owner has gone from one that never had any. An unset owner
    // given here therefore ends the tween.
    return Set(*this, playable, &Playable::hasOwner, true);
}

// Has to come before the start value is captured, and so before From, because the target is made
// absolute at that point.
Tween& Tween::Relative() {
    if (auto* value = dynamic_cast<ValueTween*>(playable.get())) value->relative = true;
    return *this;
}

// Reads the present value at once, swaps the two ends and shows the new start without waiting for
// a frame or a delay. With the value at 5 and a target of 0, it jumps to 0 and then runs to 5.
Tween& Tween::From() {
    if (auto* value = dynamic_cast<ValueTween*>(playable.get()); value && IsActive()) {
        value->Capture();
        std::swap(value->from, value->to);
        value->set(value->from);
    }
    return *this;
}

// Keeps the direction, so a tween that was running backwards goes on backwards.
void Tween::Play() {
    Set(*this, playable, &Playable::playing, true);
}
void Tween::Pause() {
    Set(*this, playable, &Playable::playing, false);
}

// A tween that has ended can still run back if AutoKill was turned off; otherwise it is gone by
// then.
void Tween::PlayBackwards() {
    Set(*this, playable, &Playable::backwards, true).Play();
}

void Tween::Rewind() {
    if (!Steerable(playable)) return;
    const std::shared_ptr<Playable> held = playable;  // A callback may reassign this handle.
    held->playing = held->backwards = false;
    // The delay is waited out again when the tween is next played.
    held->waited = 0;
    held->Seek(Playable::kRewound, true);
}

// Also works from the tween's own onComplete: the position is back before the start when Advance
// looks for the end, so the tween is not killed.
void Tween::Restart() {
    if (!Steerable(playable)) return;
    playable->backwards = false;
    playable->playing = true;
    playable->waited = 0;
    playable->Seek(Playable::kRewound, false);
}

void Tween::Complete(bool withCallbacks) {
    // An endless tween has no end to go to, and one already at its end must not report it twice.
    if (!Steerable(playable) || std::isinf(playable->Length()) || playable->IsAtEnd()) return;
    const std::shared_ptr<Playable> held = playable;
    held->playing = false;
    held->waited = held->delay;
    held->Seek(held->Length(), withCallbacks);
    // Seek has kept silent, but onComplete runs even so; the flag decides about the step callbacks
    // and those inside a sequence.
    if (!withCallbacks) held->Notify(held->onComplete);
    // A callback may have restarted the tween, which then stays alive.
    held->killed |= held->autoKill && held->IsAtEnd();
}

void Tween::Kill(bool complete) {
    if (!Steerable(playable)) return;
    const std::shared_ptr<Playable> held = playable;
    if (complete) Complete();
    // Applies even with AutoKill off. Without completion the value stays where it is.
    held->killed = true;
}

bool Tween::IsActive() const {
    return playable && !playable->IsGone();
}
bool Tween::IsPlaying() const {
    return IsActive() && playable->playing;
}
bool Tween::IsComplete() const {
    return playable && playable->IsAtEnd();
}
// Covers all loops but not the delay, and is infinite for an endless tween.
float Tween::Duration() const {
    return playable ? static_cast<float>(playable->Length()) : 0;
}

// The wait holds a handle of its own, so it outlasts the caller's. It also ends when the tween is
// killed; a paused one keeps it waiting.
Wait Tween::operator co_await() const {
    return Until([copy = *this] { return !copy.IsActive() || copy.IsComplete(); });
}

// After a tween of 2 seconds the next one appended starts at 2, and one joined to that starts at 2
// as well.
Sequence& Sequence::Append(const Tween& tween) {
    if (Timeline* timeline = AsTimeline(playable); timeline && tween.playable)
        timeline->lastAppend = timeline->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (Timeline* timeline = AsTimeline(playable); timeline && tween.playable)
        timeline->Add({timeline->lastAppend, tween.playable});
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (Timeline* timeline = AsTimeline(playable); timeline && tween.playable) {
        // Later joins start here too, until the next append.
        timeline->lastAppend = std::max(at, 0.0f);
    }
    return Join(tween);
}

// Adds length without an item. With 2 seconds so far and an interval of 1, a Join starts at 2 and
// an Append at 3.
Sequence& Sequence::AppendInterval(float seconds) {
    if (Timeline* timeline = AsTimeline(playable)) {
        timeline->lastAppend = timeline->duration;
        timeline->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

// Leaves lastAppend alone, so a Join after it still starts with the last tween.
Sequence& Sequence::AppendCallback(Callback callback) {
    if (Timeline* timeline = AsTimeline(playable))
        timeline->Add({timeline->duration, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    if (Timeline* timeline = AsTimeline(playable))
        timeline->Add({std::max(at, 0.0f), nullptr, std::move(callback)});
    return *this;
}

Sequence NewSequence(const Ref<Object>& owner) {
    Sequence sequence(All().emplace_back(std::make_shared<Timeline>()));
    // Setting an unset owner would make the sequence count as gone from the start.
    if (owner) sequence.Owner(owner);
    return sequence;
}

// The callback sits at the very end of an otherwise empty sequence. With 0 seconds it runs in the
// next tween phase.
Tween DelayedCall(const Ref<Object>& owner, float seconds, Tween::Callback callback) {
    return NewSequence(owner).AppendInterval(seconds).AppendCallback(std::move(callback));
}

void Kill(const Ref<Object>& target, bool complete) {
    // Works on a copy, as completing a tween runs callbacks that may launch others; those are left
    // alone.
    for (const auto& playable : std::vector(All())) {
        if (BelongsTo(playable, target)) Tween(playable).Kill(complete);
    }
}

std::shared_ptr<ValueTween> Launch(const Ref<Object>& target, std::function<Vec4()> get,
                                   std::function<void(Vec4)> set, Vec4 to, float seconds) {
    const auto tween = std::make_shared<ValueTween>();
    tween->target = target;
    // Without a target the tween is not tied to the life of an object.
    tween->hasTarget = static_cast<bool>(target);
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->to = to;
    tween->duration = std::max(seconds, 0.0f);
    All().push_back(tween);
    return tween;
}

Tween To(const Ref<Object>& target, std::function<Vec4()> get, std::function<void(Vec4)> set,
         Vec4 to, float seconds) {
    return Tween(Launch(target, std::move(get), std::move(set), to, seconds));
}

Tween Number(const Ref<Object>& owner, float from, float to, float seconds,
             std::function<void(float)> set) {
    // The start is a fixed number, so the getter has nothing to read. The owner is passed as the
    // target, and the tween ends with it.
    return To(
        owner, [from] { return detail::Pack(from); },
        [set = std::move(set)](Vec4 value) { set(value.x); }, detail::Pack(to), seconds);
}

}  // namespace engine::tween
