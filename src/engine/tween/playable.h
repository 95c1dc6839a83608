#pragma once

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine::tween {

/// What a `Tween` is a handle to: something with a time line that can be shown at any position.
struct Playable {
    /// The position before the start, which differs from 0 for something of no length.
    static constexpr double kRewound = -1;

    virtual ~Playable() = default;

    double Length() const;
    bool IsAtEnd() const { return position >= Length(); }
    bool IsGone() const { return killed || (hasTarget && !target) || (hasOwner && !owner); }
    /// Moves to a position, clamped to the time line. `notify` is whether callbacks run.
    void Seek(double to, bool notify);
    void Advance(double seconds);
    void Notify(const Tween::Callback& callback);

    Ref<Object> target, owner;
    bool hasTarget = false, hasOwner = false;
    /// Of one loop.
    double duration = 0;
    double delay = 0, waited = 0, position = kRewound;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::Unset;
    float timeScale = 1;
    bool realTime = false, autoKill = true;
    bool playing = true, backwards = false, killed = false, nested = false;
    Tween::Callback onStepComplete, onComplete;

private:
    /// Shows a time within a loop; `kRewound` is before all of it.
    virtual void Show(int loop, double time, bool notify) = 0;
    int LoopAt(double at) const;
};

struct ValueTween : Playable {
    /// Reads the start value, if that has not happened.
    void Capture();

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 from, to;
    /// Replaces the straight way from `from` to `to`; it gets `from` and the eased progress.
    std::function<Vec4(Vec4, float)> curve;
    bool relative = false, shortestTurn = false, captured = false;

private:
    void Show(int loop, double time, bool notify) override;
};

struct Timeline : Playable {
    struct Item {
        double start;
        /// One of the two.
        std::shared_ptr<Playable> tween;
        Tween::Callback callback;
    };

    void Add(Item item);

    /// In order of start.
    std::vector<Item> items;
    double lastAppend = 0;

private:
    void Show(int loop, double time, bool notify) override;
    void MoveCursor(double to, bool notify);

    int shownLoop = 0;
    double cursor = kRewound;
};

class TweenSystem : public System {
public:
    void Run(Phase phase) override;

    std::vector<std::shared_ptr<Playable>> playables;
};

std::shared_ptr<ValueTween> Launch(const Ref<Object>& target, std::function<Vec4()> get,
                                   std::function<void(Vec4)> set, Vec4 to, float seconds);

}  // namespace engine::tween
