#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/prelude.h"

namespace game {

class Ball;
class CatchPoint;
class NetPracticeBatsman;
class NetPracticeStumpController;

/// The computer batsman of net practice: plays at a ball on the stumps, steps towards its line,
/// and always times it perfectly.
class NetPracticeAIBatsman : public Behaviour {
public:
    using PlayProperty = Batsman::PlayProperty;

    /// Degrees between the ball's line and the grab point within which he does not step across.
    float MIN_PLAYABLE_ANGLE = 80;

    bool IsAutoPlay() const { return enableAutoPlay; }
    void SetAutoPlay(bool value) { enableAutoPlay = value; }

    /// Stops a shot routine that is running.
    void Reset();
    void BallDelivered(bool noBall);
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch, Ref<CatchPoint> target,
                                            BallLength length);
    void PlayShot(Vec3 pitch, Vec3 target, BallLength length, int targetRuns);
    const PlayProperty* GetPlayProperty(PlayType playType) const;
    StrikeResult RandomResults(const std::vector<StrikeResult>& results) const;

    bool IsShotRunning() const { return shotRoutine.IsRunning(); }
    bool IsBallDelivered() const { return ballDelivered; }

    /// The angle at `from` between the line `direction` and the point.
    static float AngleFrom(Vec3 from, Vec3 direction, Vec3 point);

private:
    void Start() override;
    Routine Shot(Vec3 pitch, Vec3 target, PlayType playType, Ref<Node> grabPoint, float angle,
                 ActionTime grade);

    bool enableAutoPlay = false;
    Ref<NetPracticeBattingController> battingController;
    Ref<NetPracticeStumpController> stumpController;
    Ref<NetPracticeBatsman> batsman;
    std::vector<StrikeResult> strokeResults, loftResults;

    bool ballDelivered = false;
    Ref<Ball> ball;
    RoutineHandle shotRoutine;

    REFLECT(NetPracticeAIBatsman, MIN_PLAYABLE_ANGLE, enableAutoPlay, battingController,
            stumpController, batsman, strokeResults, loftResults);
};

}  // namespace game
