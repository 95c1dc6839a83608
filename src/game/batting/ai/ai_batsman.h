#pragma once

#include <map>
#include <optional>

#include "engine/scene/behaviour.h"
#include "game/batting/ai/prediction_result.h"
#include "game/batting/batting_enums.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/field_setting/fielding_gaps.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class Ball;
class Batsman;
class BattingController;

/// Bats for the computer, in the older modes: wants of each ball what its quota calls for, steps
/// into line and times the stroke perfectly. It acts only for the striker.
class AIBatsman : public Behaviour {
public:
    /// A stroke into the field as it stands.
    struct GapShot {
        float shotAngle = 0;
        std::vector<PlayType> playTypes;
        std::optional<FieldingGapAngle> gap;
        StrikeResult result{};
    };

    /// Wanted in place of runs, when he is to edge it.
    static constexpr int kEdge = -99;
    static constexpr float BALL_STUMP_SQR_RANGE = 70000;

    Ref<Batsman> batsman;
    bool enableAutoPlay = false;
    /// He is due to get out.
    bool quotaExpired = false;
    int curTargetRun = 0;
    StrikeResult strikeResult = StrikeResult::bp2_rolling;

    void SetPredictedRuns(PredictionResult::Runs quota);
    void Reset();
    void BowlerDecidedBallPitchAndDirection(Ref<Ball> delivered, Vec3 pitch, Vec3 target,
                                            BallLength ballLength, bool freeHit);
    void MakeRuns(int count);
    /// Turns back if the fielder is near the stumps and the run is not half done.
    void BallCaughtByFielder(NodeOf fielder);
    void StumpHit() { running.Stop(); }
    void BallReachedBoundary() { running.Stop(); }
    void BallMissedByFielder();
    void OverThrow() { BallMissedByFielder(); }
    bool CanTakeRun() const;
    /// What can be hit for: 0, 1, 2, 4 or 6.
    static int PlayableRuns(int wanted);

    /// Another way to choose: a gap wide enough for the runs, or else for fewer.
    std::optional<GapShot> GetGapAnglePlayTypes(Vec3 pitch, BallLength ballLength,
                                                int wantedRuns) const;
    /// Starts a stroke straight to a fielder; false when there is none to play.
    bool GetOut(Vec3 pitch, Vec3 target, BallLength ballLength);

private:
    struct Delivery {
        Vec3 pitch, target;
        BallLength length{};
    };
    struct Aim {
        float angle = 0;
        bool isLoft = false;
        PlayType playType = PlayType::None;
    };
    /// The side of the field that a ball invites, and its length.
    struct Opening {
        GapSide side{};
        BallLength length{};
    };

    bool IsPlaying() const;
    float LeastAngleToStep(const Delivery& delivery) const;
    int WantedRuns(const Delivery& delivery, bool freeHit);
    void ShowPlan(std::string text) const;
    void PlayShot(Delivery delivery, int targetRuns);
    Aim AimFor(BallLength length, float x) const;
    void AnswerToughBall(Aim& aim, BallLength length) const;
    void StartShot(PlayType playType, float angle, Vec3 pitch, Vec3 target);
    Routine StepIntoLine(Ref<Node> grabPoint, Vec3 pitch, Vec3 target);
    Routine Shoot(PlayType playType, float angle, Vec3 pitch, Vec3 target);
    Routine MakeRun(int count);
    Routine TurnBack();

    std::optional<GapShot> AimAtGap(Opening opening, FieldType field, bool isLoft,
                                    float minimumGap) const;
    std::optional<GapShot> TryGapAnglePlayTypes(Opening opening,
                                                const std::vector<FieldingGapAngle>& gaps,
                                                bool isLoft, float minimumGap) const;
    std::optional<GapShot> ChooseAmongGaps(BallLength length,
                                           const std::vector<FieldingGapAngle>& gaps, bool isLoft,
                                           float minimumGap) const;
    std::optional<GapShot> AimAtFielder(Opening opening, FieldType field) const;
    std::optional<GapShot> ShotAt(BallLength length, float angle, bool isLoft) const;
    std::optional<GapShot> Defend(BallLength length, StrikeResult result) const;
    std::vector<PlayType> OfKind(std::vector<PlayType> playTypes, bool isLoft) const;
    std::vector<float> FielderAngles(FieldType field, GapSide side) const;

    Ref<BattingController> battingController;
    /// The results that give each number of runs, and those that dismiss.
    std::map<int, std::vector<StrikeResult>> runs;
    std::vector<StrikeResult> outResults;
    Vec3 MidStumpPosition{0, 5.5f, 100.75f};
    /// For developers.
    OptionalRef<ui::Label> testBatsmanCurRun;

    Ref<Ball> ball;
    PredictionResult::Runs predictedRuns;
    /// What he should have by now, and what he had when the quota was dealt.
    int expectedScore = 0, previousTakenScore = 0, previousConsumedBalls = 0;
    /// He steps across when the bat is this many degrees off the ball's line.
    float MIN_PLAYABLE_ANGLE = 80;
    RoutineHandle shooting, running;

    REFLECT(AIBatsman, batsman, enableAutoPlay, battingController, runs, outResults,
            MidStumpPosition, testBatsmanCurRun);
};

}  // namespace game
