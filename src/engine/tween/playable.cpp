/*
 * Moves tweens along their time lines and shows the value or children that belong to a position.
 * TweenSystem advances the tweens that are not nested; Advance turns elapsed time into a position,
 * and Seek turns that into a loop and a time within it for Show. A Timeline's Show moves a cursor
 * that seeks its children in turn, so nested tweens get their time from their parent alone.
 * Callbacks may change the tween that calls them, so state is stored before they run and checked
 * again afterwards.
 */
#include "engine/tween/playable.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"

namespace engine::tween {

// A negative loop count is endless, and 0 counts as 1.
double Playable::Length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * std::max(loops, 1);
}

// The very end belongs to the last loop, not to one after it: with duration 2 and 3 loops,
// position 6 gives loop 2.
int Playable::LoopAt(double at) const {
    if (at <= 0 || duration <= 0) return 0;
    return at >= Length() ? std::max(loops, 1) - 1 : math::FloorToInt(at / duration);
}

void Playable::Notify(const Tween::Callback& callback) {
    // A copy: the callback may replace itself.
    if (callback && !IsGone()) errors::Guard("tween callback", Tween::Callback(callback));
}

void Playable::Seek(double to, bool notify) {
    to = to < 0 ? kRewound : std::min(to, Length());
    if (to == position || IsGone()) return;

    const double before = std::exchange(position, to);
    const int loop = LoopAt(to);
    double time = to == kRewound ? kRewound
                  : IsAtEnd()    ? duration
                  : loop == 0    ? to
                                 : to - loop * duration;
    // Odd loops run back: with duration 2, position 2.5 is 0.5 into loop 1 and shows time 1.5.
    if (loopKind == Loop::Yoyo && loop % 2 == 1) time = std::max(duration - time, 0.0);
    if (!errors::Guard("tween", [&] { Show(loop, time, notify); })) killed = true;

    // A callback run by Show may have moved this tween, and then the news of this move is out of
    // date.
    if (!notify || position != to) return;
    if (to > before && (loop > LoopAt(before) || IsAtEnd())) Notify(onStepComplete);
    if (IsAtEnd()) Notify(onComplete);
}

void Playable::Advance(double seconds) {
    seconds *= timeScale;
    if (backwards) {
        // Reaching the start stops the tween but does not kill it, so it can be played again.
        if (position <= seconds) playing = false;
        Seek(playing ? position - seconds : kRewound, true);
        return;
    }
    // Time beyond the delay is not lost: with 0.1 still to wait, a step of 0.25 moves the tween by
    // 0.15.
    const double waiting = std::min(seconds, delay - waited);
    waited += waiting;
    if (waited < delay) return;
    // The first step counts from 0, not from the rewound position of -1.
    Seek(std::max(position, 0.0) + seconds - waiting, true);
    // Unless a callback has restarted it or turned it round.
    if (IsAtEnd() && !backwards) {
        playing = false;
        killed |= autoKill;
    }
}

void ValueTween::Capture() {
    // The start is read when the tween is first shown, not when it is made. A second pass would
    // add the start to a relative target again.
    if (std::exchange(captured, true)) return;
    from = get();
    if (relative) {
        to += from;
    } else if (shortestTurn) {
        // Going from 350 to 10 degrees makes the target 370, a turn of 20 instead of -340.
        for (int axis = 0; axis < 3; ++axis)
            to[axis] = from[axis] + math::DeltaAngle(from[axis], to[axis]);
    }
}

void ValueTween::Show(int loop, double time, bool) {
    Capture();
    // The end is tested first, so a tween of no duration jumps to its target and nothing is
    // divided by 0.
    const float progress = Evaluate(ease, time >= duration ? 1
                                          : time <= 0      ? 0
                                                           : static_cast<float>(time / duration));
    if (curve) return set(curve(from, progress));
    // An incremental loop adds the whole distance once per loop gone by: from 0 to 10, halfway
    // through loop 2, gives 25.
    const Vec4 value = progress == 1 ? to : math::LerpUnclamped(from, to, progress);
    set(loopKind == Loop::Incremental ? value + (to - from) * static_cast<float>(loop) : value);
}

void Timeline::Add(Item item) {
    double end = item.start;
    if (item.tween) {
        // From now on the timeline holds and moves the child, and TweenSystem drops it. Seek knows
        // no delay, so the delay goes into the start: start 1, delay 0.5 and length 2 end at 3.5.
        item.tween->nested = true;
        item.start += item.tween->delay;
        end = item.start + item.tween->Length();
    }
    duration = std::max(duration, end);
    // Items with the same start keep the order in which they were added.
    const auto place = std::ranges::upper_bound(items, item.start, {}, &Item::start);
    items.insert(place, std::move(item));
}

void Timeline::Show(int loop, double time, bool notify) {
    // Play out each loop that has ended, so that none of its callbacks is skipped.
    for (; shownLoop < loop; ++shownLoop) {
        const bool turnsRound = loopKind == Loop::Yoyo;
        if (!turnsRound || shownLoop % 2 == 0) MoveCursor(duration, notify);
        // A yoyo loop that runs back ends at the start; other kinds jump back there silently to
        // begin the next loop.
        if (!turnsRound || shownLoop % 2 == 1) MoveCursor(kRewound, false);
    }
    shownLoop = loop;
    MoveCursor(time, notify);
}

void Timeline::MoveCursor(double to, bool notify) {
    const double from = std::exchange(cursor, to);
    if (to < from) {
        // Going back, later items are undone first, so where two tweens move the same thing the
        // earlier one has the last word. Callbacks stay silent.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (item->tween) item->tween->Seek(to - item->start, false);
        }
        return;
    }
    // A callback may kill or rewind the sequence, or add to it.
    for (size_t i = 0; i < items.size() && items[i].start <= to && cursor == to && !IsGone(); ++i) {
        if (const std::shared_ptr<Playable> tween = items[i].tween) {
            // At the end the child gets its exact length, as the subtraction could round to just
            // short of it.
            tween->Seek(to >= duration ? tween->Length() : to - items[i].start, notify);
        } else if (notify && items[i].start > from) {
            // Runs when the cursor passes the start. The rewound cursor is at -1, so a callback at
            // 0 runs too.
            Notify(items[i].callback);
        }
    }
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    // The count is taken beforehand, so tweens that callbacks launch begin in the next frame.
    for (size_t i = 0, count = playables.size(); i < count; ++i) {
        Playable& playable = *playables[i];
        if (playable.playing && !playable.nested && !playable.IsGone()) {
            playable.Advance(playable.realTime ? Time::RealDelta() : Time::Delta());
        }
    }
    std::erase_if(playables, [](const std::shared_ptr<Playable>& playable) {
        if (playable->nested || !playable->IsGone()) return playable->nested;
        // A callback may hold the handle of its own tween.
        playable->onStepComplete = playable->onComplete = nullptr;
        // A child's callback may hold a handle to this sequence, and that circle would keep both
        // alive.
        if (auto* timeline = dynamic_cast<Timeline*>(playable.get())) timeline->items.clear();
        return true;
    });
}

}  // namespace engine::tween
