
/*
 * Puts a bowler at the mark, from the choice on the selection screen to the character, kind of
 * bowling and profile he plays with. SelectBowler opens the screen, whose answer comes back to
 * BowlerSelected; that has TakeTheMark change the character and profile, then tells the match
 * manager. World Cup players take a separate route with their own spelling of the kinds. Both
 * routes look the kind up in one table and turn it into a Bowling through BowlingOf.
 */
#include "engine/core/text.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/offline_modes/world_cup/cricket_player.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

constexpr float kSelectionCommentaryWait = 2;

/// A kind of bowling, as the cards and as the World Cup spell it.
struct Kind {
    // SetBowlerProfile compares with the first name and the World Cup's BowlerSelected with the
    // second, so "medfast" and "medium" reach the same row.
    std::string_view name, worldCupName;
    BowlingType rightArm, leftArm;
    float topSpeed;
};

using Controller = BowlingController;
using enum BowlingType;
// A new kind needs both spellings and a type for each arm. The types serve as indexes into the
// controller's bowlings list, so that list must have an entry for each.
constexpr Kind kKinds[] = {
    {Controller::FAST_BOWLER, "fast", RightArmFast, LeftArmFast,
     Controller::FASTBOWL_FASTEST_BALL_IN_KMPH},
    {Controller::MEDIUM_FAST_BOWLER, "medium", RightArmMediumFast, LeftArmMediumFast,
     Controller::MEDFASTBOWL_FASTEST_BALL_IN_KMPH},
    {Controller::LEG_SPIN_BOWLER, "leg spin", RightArmLegSpin, LeftArmLegSpin,
     Controller::SPINBOWL_FASTEST_BALL_IN_KMPH},
    {Controller::OFF_SPIN_BOWLER, "off spin", RightArmOffSpin, LeftArmOffSpin,
     Controller::SPINBOWL_FASTEST_BALL_IN_KMPH},
};

}  // namespace

void BowlingController::FetchPlayers(const XMLGamePlayers& gamePlayers) {
    // ChooseTeam has to come first, since the user's role decides which of the two teams bowls.
    bowlingTeam = team == TeamRole::Bowling ? gamePlayers.MyTeam : gamePlayers.OpponentTeam;
    // Outside online play captainId keeps its old value.
    if (!IsOnlineMode()) return;
    for (const MatchPlayer& player : *bowlingTeam.players) {
        if (player.isCaptain) captainId = player.id;
    }
}

void BowlingController::SelectBowler() {
    bowlerSelector->Reset();
    SoundManager::instance->PlayBowlerSelectorSound();
    CommentaryManager::Instance->PlayComment(CommentTypes::BowlerSelectionScreen,
                                             kSelectionCommentaryWait);
    // The callback captures this, so WhileAlive ties it to the controller's life. The screen is
    // filled for both teams before it is shown.
    bowlerSelector->InitializeBowlerSelectionScreen(
        scoreController->GetTeam(bowlingTeam.id), matchManager->IsPlayerTeamBowling(),
        WhileAlive(this, [this](const MatchPlayer& player) { BowlerSelected(player); }));
    bowlerSelector->InitializeBowlerSelectionScreenFYRLive(
        scoreController->GetTeam(battingController->battingTeam.id));
    bowlerSelector->ShowOversDescription(false);
    bowlerSelector->Show(true);
}

void BowlingController::BowlerSelected(MatchPlayer player) {
    bowlerSelector->ShowOversDescription(true);
    bowlerSelector->Show(false);
    // The record returned is the one to pass on: the argument has been moved from, and a card may
    // have changed the character type. GetBowlingType below also relies on the new bowling being
    // in place.
    const MatchPlayer taken = TakeTheMark(std::move(player));
    matchManager->BowlerSelected(taken, GetBowlingType(), controlType, false);
}

MatchPlayer BowlingController::TakeTheMark(MatchPlayer player) {
    // A player of the team database holds no card, and his id may be a card's.
    const auto card =
        player.unique_id.empty()
            ? std::nullopt
            : DataBankManager::Instance()->PlayerCardWithFormattedId(std::to_string(player.id));
    if (card) player.char_type = card->char_type;
    // The card's type must be applied before this, as it decides which character is used. The
    // profile follows because it is written to whichever bowler is current.
    SetBowlerCharacter(player.char_type == CharType::Female);
    SetBowlerProfile(player);
    return player;
}

void BowlingController::BowlerSelected(const CricketPlayer& player) {
    SetBowlerCharacter(text::Lower(player.playerGender) == "female");
    Ref<Bowling> bowling = bowler->bowling;
    for (const Kind& kind : kKinds) {
        // "leg spin" with "RH" gives RightArmLegSpin, and a hand other than "RH" counts as left. A
        // kind that matches no row leaves the bowling he already has.
        if (player.bowlingType == kind.worldCupName)
            bowling = BowlingOf(player.playerDominantHand == "RH" ? kind.rightArm : kind.leftArm);
    }
    bowler->SetBowling(bowling);
    if (IsWorldCupMode()) bowler->characterCustomizer->CustomizeCharacter(player.cardId, false);
    bowler->SetCricketPlayer(player);
}

void BowlingController::SetBowlerCharacter(bool female) {
    // Read before bowler is replaced, so that the new character takes over the kind of bowling in
    // use. If there was none, the first in the list serves.
    const Ref<Bowling> previous = bowler->bowling;
    (female ? _maleBowler : _femaleBowler)->SetActive(false);
    bowler = female ? _femaleBowler : _maleBowler;
    bowler->SetActive(true);
    bowler->bowling = previous ? previous : bowlings.at(0);
    bowlerRightHand = bowler->rightHand;
    // The fielders, the fielding manager and the fielding controller hold their own references to
    // the bowler. Inactive fielders are included, or they would still point to the character just
    // switched off when they come back.
    for (const auto& fielder : FindAllByType<VEK_FielderController>(Inactive::Include))
        fielder->bowler = bowler->node;
    FieldingManager::_instance->bowlerFielder = bowler->node->Get<VEK_FielderController>();
    fieldingController->SetBowlerCharacter(bowler->node->Get<Fielder>());
}

void BowlingController::SetBowlerProfile(const MatchPlayer& player) {
    Ref<Bowling> bowling = bowler->bowling;
    const bool rightArm = text::EqualsIgnoringCase(player.bowlingStyle, RIGHT_ARM_BOWLER);
    const bool leftArm = text::EqualsIgnoringCase(player.bowlingStyle, LEFT_ARM_BOWLER);
    for (const Kind& kind : kKinds) {
        // The arm is matched in any case, the kind exactly: "left" with "medfast" gives
        // LeftArmMediumFast and a top speed of 135. Without a match, both the bowling and the top
        // speed stay as they were.
        if (player.bowlingType != kind.name || !(rightArm || leftArm)) continue;
        bowling = BowlingOf(rightArm ? kind.rightArm : kind.leftArm);
        FASTEST_BALL_IN_KMPH = kind.topSpeed;
    }
    bowler->SetBowling(bowling);
    bowler->SetProfile(player);
}

// Finds the player whom the score marks as bowling, refreshes his profile and reports him with a
// last argument of true, where a fresh selection passes false. The character at the mark is not
// swapped, and nothing happens if no player is marked.
void BowlingController::UpdateBowlersInfo() {
    for (const MatchPlayer& player : *bowlingTeam.players) {
        const Score::BowlersInfo* info = scoreController->GetBowlerInfo().Find(player.id);
        if (!info || !info->isBowling) continue;
        SetBowlerProfile(player);
        return matchManager->BowlerSelected(player, GetBowlingType(), controlType, true);
    }
}

// Changes the score's record alone; the bowler at the mark keeps the profile he has.
void BowlingController::UpdateBowlerProfile(const MatchPlayer& profile) {
    scoreController->UpdateProfile(bowlingTeam.id, profile);
}

}  // namespace game
