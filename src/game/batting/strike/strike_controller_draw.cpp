// What the user's stroke yields.

#include "game/batting/ball/ball_path.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/outcome/timing_rows.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/premium_boundary_catcher_props.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/match/indicators/shot_indicator.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/custom_match_making_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

// Compared with a draw of 0 to 99, so ten draws in a hundred add the bowler's catch. It then still
// competes with the fielder's catch in the final pick, and so happens less often than this.
constexpr int kBowlerCatchPercent = 10;
// Added to the position of the bowler's node, so that the ball ends above that point and not at
// it.
constexpr float kBowlerCatchHeight = 10;
/// A newcomer is helped until he has finished more matches than this.
constexpr int kLastHelpedMatch = 2;

// Gives 0 to 99, so `Percent() < 10` holds for ten values and `Percent() <= 50` for 51.
int Percent() {
    return Random().Range(0, 100);
}

// Twenty degrees to either side of 180, both ends included.
bool IsAtBowler(float angle) {
    return angle >= 160 && angle <= 200;
}

/// Pulling the stick back along the ground is a block.
bool IsStraightBack(float angle) {
    // One band across the seam of the circle: 345 and 5 are inside, 330 and 10 are not.
    return angle < 10 || angle > 330;
}

/// -1 for an unknown one.
int GradeOf(std::string_view playerType) {
    // The position in this list is the grade that CapsFor expects, 0 to 3, so the order matters.
    // CapsFor answers -1 with default caps.
    constexpr std::array<std::string_view, 4> kGrades{"ROOKIE", "RARE", "EPIC", "LEGEND"};
    const auto found = std::ranges::find(kGrades, playerType);
    return found == kGrades.end() ? -1 : static_cast<int>(found - kGrades.begin());
}

// The animation is named only if one of the opponent's cards matches; otherwise
// currBallFusorAnimation keeps its earlier value.
void NameCatch(const std::string& catchId) {
    const auto isThisCatch = [&](const std::string& card) { return IsSameCatchId(card, catchId); };
    if (std::ranges::any_of(DataBankManager::Instance()->currOppoFielderNft, isThisCatch))
        FieldingManager::_instance->currBallFusorAnimation = catchId;
}

}  // namespace

// Draws a type of path, lets special rules change it, picks a path, fits that to the field, then
// throws the ball and announces the result. A press that is too early returns at once, so
// lastBallResult and lastShotAnimName still belong to an earlier stroke.
StrikeResult StrikeController::HandlePlayerStrike(Ref<Ball> ball, Vec3 strikePosition,
                                                  float shotAngle, PlayType playType,
                                                  bool isLoftDrive, ActionTime actionTime,
                                                  const std::string& animationName) {
    if (actionTime == ActionTime::TooEarly) {
        shotIndicator->Set_ShotDirection_Status(ShotDirectionStatus::Poor);
        shotIndicator->ShowIndicator(ActionTime::TooEarly);
        log::Info("Action Time : Too Early!!");
        return Result::bp_unconnected;
    }
    // Must be set before CardMatchup, which reads it to work out the bonus of a special shot.
    lastShotAnimName = animationName;
    Stroke stroke{.angle = shotAngle, .isLoft = isLoftDrive, .timing = actionTime};
    const Matchup matchup =
        IsOnlineMode() ? CardMatchup(isLoftDrive) : WorldCupMatchup(isLoftDrive);
    // Without odds, or once the stumps are hit, nothing is drawn. The path then stays null and the
    // stroke ends as bp_unconnected.
    if (!matchup.odds) {
        log::Error("The outcome model lacks the rows of this stroke");
    } else if (!battingController->stumpController->stumpHit) {
        DrawType(stroke, matchup, playType);
        if (IsOnlineMode()) {
            RewardSpecialShot(stroke);
            NewBeeFinalBallPathHack(stroke.type);
            OfferPremiumCatch(stroke);
            // Runs again because OfferPremiumCatch may have put a fielder's catch in place of the
            // type that the first pass left.
            NewBeeFinalBallPathHack(stroke.type);
        }
        ChoosePath(stroke);
    }
    battingController->matchManager->difficulty = 1;
    // Taken from the type as drawn, before FitToField can change it. A four that a fielder then
    // cuts off still carries a four's result into Announce, and ConvertedTriple tells the two
    // apart.
    lastBallResult = stroke.result =
        stroke.path ? stroke_rules::ResultOf(stroke.type) : Result::bp_unconnected;
    // Cleared before FitToField, which sets it only when a fielder cuts the ball off. Otherwise
    // the fielder of an earlier ball would remain.
    FieldingManager::_instance->ForcedFieldingFielder = nullptr;

    if (stroke.path) {
        FitToField(stroke);
        ballPlayed = true;
        ThrowBall(*ball, strikePosition, stroke.angle, stroke.path);
        // Comes after FitToField, so that a four turned into a three uses up no allowance.
        CountBoundary(stroke, matchup.kind);
    } else {
        log::Info("target is NULL");
    }
    Announce(stroke);
    return stroke.result;
}

// Gathers the odds of this pair of cards and the limits on boundaries. A premium batsman's extra
// counts raise both the total cap and the one against this kind of bowler: a cap of 3 with 2 extra
// becomes 5.
StrikeController::Matchup StrikeController::CardMatchup(bool isLoft) const {
    const DataBankManager& store = *DataBankManager::Instance();
    const PlayerOutputMatrix& model = store.Pot().pot_output_matrix_data;
    const Batsman& figure = *battingController->batsman1;
    const MatchPlayer batsman = figure.GetProfile(),
                      bowler = battingController->bowlingController->bowler->GetProfile();
    const bool isPremium = store.isPremiumPlayer(batsman.unique_id);

    Matchup matchup{.kind = stroke_rules::KindOf(bowler.bowlingType)};
    matchup.caps = stroke_rules::CapsFor(model, batsman.gradeVal, matchup.kind,
                                         isPremium ? figure.maxPremPlayerFourCount : 0,
                                         isPremium ? figure.maxPremPlayerSixCount : 0);
    // Only a special shot takes the pitch into account, through a bonus that depends on the
    // animation just stored.
    if (figure.isSpecialShot) {
        const float bonus = timing_rows::PitchIncrement(battingController->dropShotProperty,
                                                        lastShotAnimName, store.Pot().pitch_type);
        matchup.odds =
            timing_rows::CalculateOutputSpecialShots(batsman, bowler, isLoft, model, bonus);
    } else {
        matchup.odds = timing_rows::CalculateOutput(batsman, bowler, isLoft, model);
    }
    return matchup;
}

// Without a cup the Matchup stays empty. The caller sees that it has no odds, logs an error and
// leaves the ball unconnected.
StrikeController::Matchup StrikeController::WorldCupMatchup(bool isLoft) {
    const Ref<CustomMatchMakingManager> cup = CustomMatchMakingManager::Instance;
    if (!cup) return {};
    const CricketPlayer& batsman = cup->matchVault->GetCurrentBatsmanData();
    const CricketPlayer& bowler = cup->matchVault->GetCurrentBowlerData();
    const stroke_rules::MaybeKind kind = stroke_rules::WorldCupKindOf(bowler.bowlingType);
    return {kind, stroke_rules::CapsFor(cup->outputMatrix, GradeOf(batsman.playerType), kind),
            timing_rows::CalculateOutput(batsman, bowler, isLoft, cup->outputMatrix)};
}

// Builds a list of candidates and picks one at random. The steps run in order of rising priority:
// odds, bowler's catch, defence shot, then forcedOutPut, which replaces even the Dot of a defence.
void StrikeController::DrawType(Stroke& stroke, const Matchup& matchup, PlayType playType) const {
    using enum BallpathType;
    const int run = stroke_rules::RunAt(
        matchup.odds->finalOutputData.at(stroke_rules::RowOf(stroke.timing)), Percent());
    // A boundary whose cap is reached is no longer offered: a run of 4 then yields a one, a two or
    // a three instead.
    std::vector<BallpathType> candidates = stroke_rules::CandidatesFor(
        run, stroke.isLoft, fours.IsBelow(matchup.caps.fours, matchup.kind),
        sixes.IsBelow(matchup.caps.sixes, matchup.kind));
    // Added beside FielderCatch, which a run of -1 has already put in the list.
    if (run == -1 && IsAtBowler(stroke.angle) && Percent() < kBowlerCatchPercent &&
        !IsWorldCupMode())
        candidates.push_back(BowlerCatch);

    // heldStraight makes PlacePath turn the path to 180 instead of the angle of the stroke.
    if (!battingController->batsman1->isSpecialShot && Batsman::CheckIsDefenseShot(playType)) {
        candidates = {Dot};
        stroke.isLoft = false;
        stroke.heldStraight = true;
    }
    // A level super over is pushed to a result.
    const int forced = battingController->matchManager->mpGameManager->forcedOutPut;
    // Values other than -1 and 1 leave the candidates as they are.
    if (forced == -1) candidates = {Double, Single};
    if (forced == 1) candidates = {Sixer, Four, Triple};

    stroke.type = Random().Pick(candidates);
    log::Info("BallPath : {}", enums::Name(stroke.type));
}

// Overrides the drawn type while the special shot has a six or a four left. Good timing gives a
// three for 51 draws in 100, else a two; perfect timing spends sixes before fours. Other timings
// keep what was drawn.
void StrikeController::RewardSpecialShot(Stroke& stroke) const {
    using enum BallpathType;
    const Batsman& batsman = *battingController->batsman1;
    if (!batsman.isSpecialShot ||
        (batsman.maxSplShotSixCount < 1 && batsman.maxSplShotFourCount < 1))
        return;
    if (stroke.timing == ActionTime::Good) stroke.type = Percent() <= 50 ? Triple : Double;
    if (stroke.timing == ActionTime::Perfect)
        stroke.type = batsman.maxSplShotSixCount >= 1 ? Sixer : Four;
}

// Turns a fielder's catch into a three. Then, while NewBeeSixes lasts, half of the strokes become
// a boundary, split evenly between six and four. A four uses up the same count as a six.
void StrikeController::NewBeeFinalBallPathHack(BallpathType& type) {
    const DataBankManager& store = *DataBankManager::Instance();
    if (store.GetCurrentGameMode() != GameMode::PlayStore ||
        store.User().nonVrdStats.totalMatches > kLastHelpedMatch)
        return;
    if (type == BallpathType::FielderCatch) type = BallpathType::Triple;
    if (Random().Range(0, 2) != 0 || NewBeeSixes <= 0) return;
    --NewBeeSixes;
    type = Random().Range(0, 2) == 0 ? BallpathType::Sixer : BallpathType::Four;
    log::Info("NeeBee Score Enabled ");
}

// The divisor lowers the chance set for the bowler's grade: boundary catches pass 2. A value of 40
// then becomes 20, which draws of 0 to 20 meet.
bool StrikeController::PremiumCatchPercentageCalc(int divisor) const {
    const int grade = battingController->bowlingController->bowler->GetProfile().gradeVal;
    return DataBankManager::Instance()->Pot().pot_output_matrix_data.fieldingNftCatchProb.ForGrade(
               grade) /
               divisor >=
           Percent();
}

// Boundary catchers go first. If there are some, the fielder's catches aren't looked at, even when
// the boundary offer then comes to nothing.
void StrikeController::OfferPremiumCatch(Stroke& stroke) const {
    if (DataBankManager::Instance()->currOppoFielderNft.empty()) return;
    FieldingManager& fielding = *FieldingManager::_instance;
    if (const auto catchers = fielding.CheckForFusorBoundaryCatch(); !catchers.empty())
        return OfferBoundaryCatch(stroke, catchers);

    const std::vector<std::string> catchIds = fielding.CheckForFusorFielderCatch();
    if (catchIds.empty() || !PremiumCatchPercentageCalc(1) || !stroke.isLoft) return;
    stroke.catchId = Random().Pick(catchIds);
    stroke.type = BallpathType::FielderCatch;
    fielding.isFusorCatch = true;
    NameCatch(stroke.catchId);
    log::Info("Fusor Catch Id {}", stroke.catchId);
}

// Succeeds only for a loft, and otherwise leaves the stroke and the FieldingManager untouched.
void StrikeController::OfferBoundaryCatch(
    Stroke& stroke, const std::vector<Ref<PremiumBoundaryCatcherProps>>& catchers) const {
    if (!PremiumCatchPercentageCalc(2) || !stroke.isLoft) return;
    FieldingManager& fielding = *FieldingManager::_instance;
    const Ref<PremiumBoundaryCatcherProps> catcher = fielding.fusorDoublePlayerCatch =
        Random().Pick(catchers);
    fielding.isFusorBoundaryCatch = true;
    fielding.thisBallBoundaryCatchId = catcher->displayCatchId;
    NameCatch(catcher->CatchId);
    catcher->SetBoundaryFielder();
    stroke.type = BallpathType::FuserBoundaryCatchPath;
    // PlacePath reads this point without a check for FuserBoundaryCatchPath, so it has to be set
    // together with that type.
    stroke.boundaryCatchPoint = catcher->CatchLastPoint->Position();
    log::Info("Boundary Catch {}", catcher->CatchId);
}

// A ground stroke pulled straight back becomes a Dot whatever was drawn, premium or special rules
// included.
void StrikeController::ChoosePath(Stroke& stroke) const {
    using enum BallpathType;
    if (!stroke.isLoft && IsStraightBack(stroke.angle)) {
        stroke.angle = 180;
        stroke.type = Dot;
        stroke.heldStraight = true;
    }
    // A block and a catch by the bowler use the Stroke paths even when the user chose to loft.
    const bool flies = stroke.isLoft && stroke.type != BowlerCatch && stroke.type != Dot;
    stroke.path =
        FYRLive_GetBallPathForAngle(stroke.type, flies ? BallShotType::Loft : BallShotType::Stroke);
    if (stroke.path && stroke.type == BowlerCatch)
        stroke.path->SetLastWaypoint(
            battingController->bowlingController->bowler->node->Position() +
            kUp * kBowlerCatchHeight);
}

// A special shot spends its own allowance first. Only when that is gone, or for an ordinary
// stroke, does the boundary count in the tallies that DrawType holds against the caps.
void StrikeController::CountBoundary(const Stroke& stroke, stroke_rules::MaybeKind kind) {
    const bool isSix = stroke.type == BallpathType::Sixer;
    if (!isSix && stroke.type != BallpathType::Four) return;
    Batsman& batsman = *battingController->batsman1;
    int& allowance = isSix ? batsman.maxSplShotSixCount : batsman.maxSplShotFourCount;
    if (batsman.isSpecialShot && allowance >= 1) {
        --allowance;
    } else {
        (isSix ? sixes : fours).Count(kind);
    }
}

void StrikeController::Announce(const Stroke& stroke) {
    const Result result = stroke.result;
    const bool scores = IsFour(result) || IsSix(result) || RunsWithoutBoundary(result) > 0;
    if (scores && GameData::battingParticleEnabled)
        battingController->matchManager->mpGameManager->ShowOppoAndPlayerCards(false);
    if (result == Result::bp_unconnected || result == Result::bp0_defense)
        SoundManager::instance->PlayWicketSound();

    // The exchange reads ConvertedTriple and clears it in one step, so that the next ball doesn't
    // inherit the cut-off four.
    const auto verdict =
        stroke_rules::VerdictOn(result, stroke.timing, std::exchange(ConvertedTriple, false),
                                FieldingManager::_instance->isCatchDrop);
    // Without a direction in the verdict, the indicator isn't given a new one.
    if (verdict.direction) shotIndicator->Set_ShotDirection_Status(*verdict.direction);
    shotIndicator->ShowIndicator(verdict.grade);
}

}  // namespace game
