/*
 * Sets up the bowler's presentation when the component is enabled: it places the ball in his hand,
 * begins one of three moves picked at random, writes his name and bowling type, turns on the stats
 * panel for the mode and switches the listed canvases off. Bowler, ball and type are read from the
 * bowling controller, so they must be set by then.
 */
#include "game/presentation/cutscenes/bowler_animator.h"

#include "engine/core/text.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"

namespace game {
namespace {

using enum BowlingType;

const std::map<BowlingType, std::string> kTypeNames{
    {RightArmFast, "Right Arm Fast"},       {RightArmMediumFast, "Right Arm Medium Fast"},
    {LeftArmFast, "Left Arm Fast"},         {LeftArmMediumFast, "Left Arm Medium Fast"},
    {RightArmOffSpin, "Right Arm OffSpin"}, {RightArmLegSpin, "Right Arm LegSpin"},
    {LeftArmOffSpin, "Left Arm OffSpin"},   {LeftArmLegSpin, "Left Arm LegSpin"},
};

/// In his hand, for each of the three things that he may be doing with it.
const std::array<Vec3, 3> kBallPlaces{
    {{0.069f, 0.008f, 0.162f}, {-0.23f, 0.23f, 0.21f}, {-0.1f, 0.1f, 0.19f}}};

}  // namespace

REGISTER(BowlerAnimator);

// A type missing from the table gives "Right Arm Bowler" instead of an exception from at.
std::string BowlerAnimator::GetBowlingType(game::BowlingType type) {
    return kTypeNames.contains(type) ? kTypeNames.at(type) : "Right Arm Bowler";
}

void BowlerAnimator::OnEnable() {
    static const std::array<Move, 3> kMoves{
        {{{-24, 8, 57}, 156, 18, 20}, {{18, 8, 61}, 195, -22, -20}, {{-6, 8, 57}, 175, 0, 0}}};
    PlaceBallInHand();
    Begin(Random().Pick(kMoves));

    PlayerName->SetText(bowlingController->bowler->node->name);
    BowlingType->SetText(text::Upper(GetBowlingType(bowlingController->GetBowlingType())));
    (IsWorldCupMode() ? WorldCupInGameUIManager::instance->WcBowlerStats : BowlerStats)
        ->SetActive(true);
    EnableUI(false);
}

void BowlerAnimator::EnableUI(bool enable) const {
    for (const Ref<ui::Canvas>& canvas : MP_UI) {
        // Empty entries in the list are skipped.
        if (canvas) canvas->SetEnabled(enable);
    }
}

void BowlerAnimator::PlaceBallInHand() const {
    Node& ball = *bowlingController->ball->node;
    // The places are local offsets, so they are applied only while the ball hangs under the
    // bowler's node; a ball that has left him is not moved.
    if (ball.IsInside(*bowlingController->bowler->node)) {
        // randomVal must be 0, 1 or 2; at throws std::out_of_range for anything else.
        ball.SetLocalPosition(kBallPlaces.at(matchManager->randomVal));
    }
}

}  // namespace game
