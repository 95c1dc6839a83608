#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"
#include "game/presentation/stadium/curtain.h"

namespace game {

class Ball;
class BoundaryReplay;
class FieldingManager;
class MatchManager;
class ObjectRecorder;
class StrikeController;

/// The action replay of a single ball: its recorders take the moving objects while the ball is
/// played, and a replay puts them back through it, paced by the replayer of its kind, behind the
/// curtain and between letterbox strips, seen through its own camera. Event times count from the
/// start of the recording, in game seconds.
class ReplayController : public Behaviour, public Playback {
public:
    enum class ReplayType { LBW, Boundry, Caught, Bowled, NoBall, StumpHit, UltraEdge };
    using REPLAY_PLAY_BACK_COMPLETE = std::function<void()>;

    static constexpr float PLAY_BACK_TIME = 25;
    static constexpr float REPLAY_DEF_TIMESCALE = 0.75f;
    /// Stored integer; 0 switches replays off.
    static constexpr std::string_view PREFS_ACTION_REPLAY = "PREFS_ACTION_REPLAY";

    void Record();
    void Stop();

    // What happened during the ball, as it happens.
    void BallDelivered() { ballDeliveredTime = Time::Now(); }
    void BallPlayed() { ballPlayedTime = Time::Now(); }
    void BallReachedBoundary() { ballReachedBoundaryTime = Time::Now(); }
    void BallCaught() { ballCaughtTime = Time::Now(); }
    void StumpHit(StumpLocation stump);

    bool IsReplayPlaying() const { return isPlaying; }
    float RecordingTime() const { return static_cast<float>(recordingTime); }
    float StopTime() const { return Since(stopTime); }
    float GetStumpHitTime() const { return Since(stumpHitTime); }
    float GetBallDeliveredTime() const { return Since(ballDeliveredTime); }
    float GetBallPlayedTime() const { return Since(ballPlayedTime); }
    float GetBallReachedBoundaryTime() const { return Since(ballReachedBoundaryTime); }
    float GetBallCaughtTime() const { return Since(ballCaughtTime); }
    StumpLocation HittedStump() const { return hittedStump; }

    StrikeResult GetLastBallResult() const;
    float GetLastBallStrikerConfidence() const;
    std::string GetLastPlayedShotAnim() const;
    float GetLastPlayedShotTime() const;

    /// Plays the recording back as a replay of that kind, and calls `callback` when it is over
    /// (at once when replays are off, or in a duel).
    void StartPlayBack(ReplayType type, Curtain::EventType curtainEventType,
                       REPLAY_PLAY_BACK_COMPLETE callback);
    void StopPlayBack() override;

    /// The kind of the current or the last replay; unset before the first.
    Ref<Replayer> CurrentReplayer() const { return replayer; }

private:
    void Update() override;
    float Since(double clockTime) const { return static_cast<float>(clockTime - recordingTime); }
    bool AreReplaysOff() const;
    Ref<Replayer> KindOf(ReplayType type) const;
    void ShowStrips() { blackStrips->SetActive(isPlaying); }
    void BeginPlayBack(Curtain::EventType curtainEventType);
    void FillTimes();

    Ref<Ball> ball;
    Ref<MatchManager> matchManager;
    Ref<StrikeController> strikeController;
    Ref<FieldingManager> fielderController;
    std::vector<Ref<Node>> disableObjects;
    std::vector<Ref<ObjectRecorder>> objectRecorders;
    Ref<Node> blackStrips;
    Ref<Curtain> curtain;
    /// The replay's own camera, above the match's: it shows the shots of the replay kinds.
    Ref<Node> brain;
    Ref<Replayer> bowledReplay, stumpHitReplay, noBallReplay, lbwReplay, catchReplay,
        ultraEdgeReplay;
    Ref<BoundaryReplay> boundaryReplay;

    Ref<Replayer> replayer;
    REPLAY_PLAY_BACK_COMPLETE replayPlayBackComplete;
    bool isPlaying = false;
    double recordingTime = 0, stopTime = 0, stumpHitTime = 0, ballDeliveredTime = 0,
           ballPlayedTime = 0, ballReachedBoundaryTime = 0, ballCaughtTime = 0;
    StumpLocation hittedStump{};
    std::vector<bool> shownBefore;

    REFLECT(ReplayController, ball, matchManager, strikeController, fielderController,
            disableObjects, objectRecorders, blackStrips, curtain, brain, bowledReplay,
            stumpHitReplay, noBallReplay, lbwReplay, catchReplay, ultraEdgeReplay, boundaryReplay,
            Record, Stop, BallDelivered, BallPlayed, BallReachedBoundary, BallCaught, StopPlayBack);
};

}  // namespace game
