#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

/// A recorded ball that is being played back. Times are seconds from its start.
class Playback {
public:
    virtual ~Playback() = default;

    float BallDeliveredTime = 0, StumpHitTime = 0, BallReachedBoundaryTime = 0, BallCaughtTime = 0;
    StrikeResult lastBallResult{};
    float lastBallStrikerConfidence = 0;

    /// Ends it, and tells the replayer so.
    virtual void StopPlayBack() = 0;
};

/// Directs one kind of replay: opens the curtain on it, sets its pace and ends it.
class Replayer : public Behaviour {
public:
    /// `playback` must last until `ReplayStopped`.
    void ReplayStarted(Playback& playback, Curtain::EventType eventType);
    void ReplayStopped();
    /// Every frame while its replay plays.
    virtual void FocusCamera() {}

protected:
    static constexpr float kCurtainSeconds = 1;

    /// Seconds from the start of the replay.
    void At(float seconds, std::function<void()> step);
    /// For the decisive moment; the umpires would be in the way.
    void SlowDownAt(float seconds, float timeScale);

    Ref<Curtain> curtain;
    OptionalRef<Node> umpires;
    /// The camera of this kind of replay, live while it plays.
    OptionalRef<Node> shot;

private:
    /// Schedules the steps, and gives the replay's length.
    virtual float Plan(const Playback& playback, Curtain::EventType eventType) = 0;
    virtual void TidyUp() {}

    REFLECT(Replayer, curtain, umpires, shot);
};

}  // namespace game
