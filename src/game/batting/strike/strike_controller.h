#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/batting/ball/ball.h"
#include "game/batting/strike/stroke_rules.h"
#include "game/match/match_enums.h"

namespace engine::ui {
class Label;
}

namespace game {

class BallWaypointTarget;
class BattingController;
class PremiumBoundaryCatcherProps;
class ShotDestinationHolder;
class ShotIndicator;
enum class CatchType;

/// Decides what a contact yields, fits a path to it and sends the ball on its way.
class StrikeController : public Behaviour {
public:
    using Result = StrikeResult;

    /// One stroke of the over, for the wagon wheel.
    struct StrikeInfo {
        Vec3 strikePosition;
        Ball::Destination destination;
        int runs = 0;
        Vec3 ballMaxReachPoint;
    };
    struct ResultTarget {
        Result result{};
        std::vector<Ref<BallPath>> targets;
    };

    static constexpr int MAX_ULTRAEDGE_USECOUNT = 2;

    /// Unset until the ball has been sent on its way.
    Ref<BallPath> currentBallpath;
    /// After the bat's deviation.
    float currentShotAngle = 0;
    /// Of the computer's stroke: the direction of its path, and its runs.
    float currentBallpathAngle = 0;
    int currentOutcome = 0;
    /// A four was cut off by an out-fielder.
    bool ConvertedTriple = false;
    bool ballPlayed = false;
    Result lastBallResult{};
    std::string lastShotAnimName;
    float lastShotAngle = 0, lastShotAnimTime = 0, lastBallStrikerConfidence = 0;
    std::vector<StrikeInfo> strikeInfos;
    Ref<ShotIndicator> shotIndicator;

    /// Before every ball.
    void Ready();
    /// `bp_unconnected`, and no throw, when it was far too early or nothing can act it out.
    Result HandlePlayerStrike(Ref<Ball> ball, Vec3 strikePosition, float shotAngle,
                              PlayType playType, bool isLoftDrive, ActionTime actionTime,
                              const std::string& animationName);
    Result HandleBotStrike(Ref<Ball> ball, Vec3 strikePosition, float shotAngle, Result result,
                           const std::string& animationName, bool isLoftDrive);
    /// For a ball that has hit the stumps or the body; nobody fields it.
    void PlaySpecialBallpath(Ref<Ball> ball, BallpathType type, Vec3 startPos);

    void BallReachedBoundary(Ref<Ball> ball) { NoteReach(*ball); }
    void BallCaughtByFielder(Ref<Ball> ball) { NoteReach(*ball); }
    void SetBallComplete(int runs);
    void OverComplete() { strikeInfos.clear(); }
    void InningsComplete() { strikeInfos.clear(); }

    // ---- Paths.

    /// One at random; unset when there is none. Catches and tosses go with either shot type.
    Ref<BallPath> FYRLive_GetBallPathForAngle(BallpathType type, BallShotType shotType) const;
    Ref<BallPath> GetSpecialBallPath(BallpathType type) const;
    static void RotateBallPath(float shotAngle, BallPath& target);
    /// Where each path of that kind and shot would end, played at that angle; the paths are left
    /// turned as they were.
    std::vector<Vec3> PathEnds(BallpathType type, BallShotType shotType, float shotAngle) const;
    /// The searches of the computer's batsman; unset when nothing fits.
    Ref<BallPath> GetBallPathForAngle(Result result, float angle, bool isLoft);
    Ref<BallPath> GetAIBallPathForAngle(Result result, float angle, bool isLoft);
    static Ref<BallPath> GetTarget(Result result, const std::vector<ResultTarget>& targets);
    /// The direction of the hit path that is nearest to this one.
    float GetInfluencedShotAngle(float shotAngle) const;

    static int isRunsWithoutBoundary(Result result) { return RunsWithoutBoundary(result); }
    static bool IsTutorialEnabled();
    static bool IsSafeLoftShot(std::string_view animationName) {
        return animationName == "s_straight_drive_1";
    }
    static bool Isbp_nickShot(std::string_view animationName);
    static bool Isbp_nickEligibleBall(const Ball& ball, bool isLeftHand);
    bool IsBatsmanInUsualPosition(bool isLeftHand) const;
    /// Steps the run value that a developer asks of the computer's search.
    void ToggleTargetOutcome();

private:
    /// The user's stroke while it is being decided.
    struct Stroke {
        float angle = 0;
        bool isLoft = false;
        ActionTime timing{};
        BallpathType type = BallpathType::None;
        Result result{};
        Ref<BallPath> path;
        /// A block, or a push back down the pitch: its path is not turned.
        bool heldStraight = false;
        std::string catchId;
        std::optional<Vec3> boundaryCatchPoint;
    };
    /// What the draw needs to know of the batsman and the bowler.
    struct Matchup {
        stroke_rules::MaybeKind kind;
        stroke_rules::Caps caps;
        std::optional<FinalOutputMatrix> odds;
    };
    /// The computer's stroke while it is being decided.
    struct BotStroke {
        Result result{};
        Ref<BallPath> path;
    };

    /// A waypoint that was moved to a fielder for one ball, and where it belongs.
    struct BorrowedEnd {
        Ref<BallWaypointTarget> waypoint;
        Vec3 localPosition;
    };

    void Awake() override;
    void Start() override;

    Matchup CardMatchup(bool isLoft) const;
    static Matchup WorldCupMatchup(bool isLoft);
    void DrawType(Stroke& stroke, const Matchup& matchup, PlayType playType) const;
    void RewardSpecialShot(Stroke& stroke) const;
    void NewBeeFinalBallPathHack(BallpathType& type);
    bool PremiumCatchPercentageCalc(int divisor) const;
    void OfferBoundaryCatch(Stroke& stroke,
                            const std::vector<Ref<PremiumBoundaryCatcherProps>>& catchers) const;
    void OfferPremiumCatch(Stroke& stroke) const;
    void ChoosePath(Stroke& stroke) const;
    void CountBoundary(const Stroke& stroke, stroke_rules::MaybeKind kind);
    void Announce(const Stroke& stroke);
    void ThrowBall(Ball& ball, Vec3 strikePosition, float shotAngle, Ref<BallPath> path);
    void NoteReach(const Ball& ball);

    void FitToField(Stroke& stroke);
    void PlacePath(Stroke& stroke);
    void LetFielderCutOff(Stroke& stroke);
    void SetUpCatch(Stroke& stroke);
    static bool FindCatcher(const Stroke& stroke);
    CatchType ChooseCatchType(const Stroke& stroke) const;

    Result WantedResult(Result planned, float shotAngle, bool isLoft) const;
    BotStroke FallBack(float shotAngle, bool isLoft);
    bool IsQuotaOver() const;
    bool TakesEdge(const Ball& ball, std::string_view animationName) const;
    Ref<BallPath> Search(Result result, float angle, bool isLoft, bool againstField);
    void UpdateOutcome(int value);

    Ref<BattingController> battingController;
    Ref<Node> ShotDestinationParent, strikerPos;
    std::vector<Ref<ShotDestinationHolder>> OutFieldDestinations;
    /// For developers.
    OptionalRef<ui::Label> CheckText, txtTargetRun;

    std::vector<Ref<BallPath>> HitBallPaths;
    std::vector<float> FixedDestinationAngles;
    /// For the whole match, a super over included.
    stroke_rules::Tally fours, sixes;
    int NewBeeSixes = 4, ultraEdgeUseCount = 0;
    int outcome = 0, pointer = 0;
    BorrowedEnd borrowedEnd;
    Vec3 lastStrikePosition;
    Ball::Destination lastBallDestination;
    std::optional<Vec3> ballMaxReachPoint;

    REFLECT(StrikeController, shotIndicator, battingController, ShotDestinationParent, strikerPos,
            OutFieldDestinations, CheckText, txtTargetRun, ToggleTargetOutcome);
};

}  // namespace game
