/*
 * Shows how a World Cup match ended and lets the user go on or pay for another try. A loss opens
 * the result panel at once, while a win plays a cutscene first and leaves the panel to
 * OnResultPageDelay. The cup's stage decides both the cutscene and whether the trophy view
 * appears, so it must still be the stage of the match just played.
 */
#include "engine/animation/animator.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/offline_modes/world_cup/country_view.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"
#include "game/offline_modes/world_cup/world_cup_notices.h"
#include "game/session/store/data_bank_manager.h"

#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {
namespace {

/// By `TournamentStatus`. Each ends with the event that shows the result.
constexpr std::array kVictoryStates{"CutScene_2", "CutScene_1", "CutScene_3"};

// Throws if no difficulty has been set, so SetDifficulty must have run, directly or through
// ReadProgressFile, before a lost match ends.
int RestartFee() {
    return TournamentController::Instance->worldCupDifficultyDetails.value().restartFee;
}

}  // namespace

void WorldCupInGameUIManager::OnGameOver() {
    MatchScoreCard& card = *MatchVault::Current().scoreCard;
    const bool won = card.CheckForResult();
    ShowControls(false);
    TeamResult->SetText(won ? "Won The Match" : "Lost The Match");
    TeamFinalScore->SetText(card.secondInnings.GetTotalScore());
    TeamFinalOversCompleted->SetText(card.secondInnings.GetTotalOvers() + " Overs");
    // Applies to a lost final too: the trophy view then names the opponent as the winner.
    if (TournamentController::Instance->tournamentStatus == TournamentStatus::Finals)
        ShowFinalResult();

    RestartButton->SetActive(!won);
    // The texts above are already in place, so the panel is complete when the end of the cutscene
    // opens it.
    if (won) return PlayVictoryCutScene();
    restartButtonText->SetText(fmt::format("RESTART {}<sprite=3>", RestartFee()));
    GameOverPanel->SetActive(true);
}

void WorldCupInGameUIManager::ShowFinalResult() {
    TrophyImg->SetActive(true);
    FinalWinner->Show(MatchVault::Current().scoreCard->winningTeamName);
    for (const Ref<Node>& part : NonFinalUI) part->SetActive(false);
}

void WorldCupInGameUIManager::PlayVictoryCutScene() {
    WcCutSceneParent->SetActive(true);
    const Ref<Batsman> batsman = BattingController::instance->GetBatsman(1);
    // The parent comes first because the pose set next is relative to it: zero puts the batsman
    // exactly at the cutscene's origin. He is not moved back here.
    batsman->node->SetParent(WcCutSceneParent);
    batsman->node->SetLocalPose(Vec3(0), Quat());
    batsman->goBatsman->SetLocalEulerAngles({0, 180, 0});
    batsman->animator->Play(
        kVictoryStates.at(static_cast<size_t>(TournamentController::Instance->tournamentStatus)));
    batsman->node->GetInChildren<CharacterCustomizer>()->EnableHairObj();
}

void WorldCupInGameUIManager::ContinueClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    MatchVault::Current().EndCurrentGame();
    menu::LeaveFor(scene_names::kWorldCup);
}

void WorldCupInGameUIManager::RestartClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    // Having exactly the fee is enough: 20 gems pay a fee of 20, while 19 bring up the warning and
    // send no payment.
    if (DataBankManager::Instance()->User().nonVrdWallet.gems < RestartFee()) {
        return world_cup::ShowWarning("You don't have enough Gems to restart this match.");
    }
    // The restart waits for the payment's callback, so the lost match stays as it is while the
    // request is under way.
    world_cup::PayFee(WorldCupDeductType::Rematch,
                      [](const APIResponse&) { MatchVault::Current().RestartGame(); });
}

}  // namespace game
