/*
 * Runs the World Cup's screens around a match: the introduction, the chase strip and the batsman
 * picker. Start fills the views from the cup and the score card, then subscribes to the match's
 * events, which drive the rest. The picker hides the controls and turns on the stadium camera;
 * confirming a batsman stores him in the vault and reverses both. SelectBatsman keeps the chosen
 * id in between, so it must have run before the confirmation.
 */
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"

#include "engine/core/text.h"
#include "game/foundation/util/rebuild_rows.h"
#include "game/match/director/match_manager.h"
#include "game/match/match_mode.h"
#include "game/match/score/score_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/country_view.h"
#include "game/offline_modes/world_cup/custom_match_making_manager.h"
#include "game/offline_modes/world_cup/match_layer/single_batsman_selector.h"
#include "game/offline_modes/world_cup/match_layer/ui_animation_manager.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/offline_modes/world_cup/wc_player_card.h"
#include "game/offline_modes/world_cup/world_cup_data.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {
namespace {

constexpr int kSixVibrationMs = 800, kFourVibrationMs = 500;

// Assumes that the vault holds a card; in this file it is reached only once Start has seen World
// Cup mode or a screen of that mode is in use.
MatchScoreCard& ScoreCard() {
    return *MatchVault::Current().scoreCard;
}

}  // namespace

REGISTER(WorldCupInGameUIManager);

void WorldCupInGameUIManager::Start() {
    // Leaves before the cup or the score card is touched, and before any handler is added, so the
    // other modes need neither.
    if (!IsWorldCupMode()) return;
    SetUIDatasAtStart();
    // Fills the strip at once, so that it does not show the scene's own texts until the game
    // starts.
    ScoreCardOnOnUserScoreUpdate();
    CustomMatchMakingManager::Instance->OnGameStarted.Add(
        this, &WorldCupInGameUIManager::ScoreCardOnOnUserScoreUpdate);
    MatchVault::Current().OnOpenBatsmanSelector.Add(this,
                                                    &WorldCupInGameUIManager::OpenBatsmanSelector);
    ScoreCard().OnSecondInningsBall.Add(this, &WorldCupInGameUIManager::OnUserBall);
}

void WorldCupInGameUIManager::SetUIDatasAtStart() {
    const TournamentController& cup = *TournamentController::Instance;
    const MatchScoreCard& card = ScoreCard();
    for (const Ref<CountryView>& view : teamViews) view->Show(cup.userTeamName);
    for (const Ref<CountryView>& view : oppoViews) view->Show(card.OpponentOf(cup.userTeamName));
    txt_MTDFirstInnScoreInfo->SetText(card.firstInnings.GetTotalScore());
    txt_MTDFirstInnsOvers->SetText(card.firstInnings.GetTotalOvers());
    txt_MTDSecondInnsTargetDetails->SetText(std::to_string(card.targetRuns));
    MV_VenueDate->SetText(card.MatchName + (cup.tournamentStatus == TournamentStatus::GroupStage
                                                ? " - GROUP STAGE"
                                                : ""));
    // For "Oct 5, Thursday" and "River Oval, Ahmedabad" this reads "Oct 5 - Ahmedabad".
    MV_VenueName->SetText(DateLabel(card.Date) + " - " + PlaceLabel(card.Place));
}

void WorldCupInGameUIManager::ScoreCardOnOnUserScoreUpdate() {
    const MatchScoreCard& card = ScoreCard();
    const MatchInningsScoreCard& chase = card.secondInnings;
    // Falls below zero when the last hit passes the target: with 1 needed, a four leaves -3. The
    // end of this method relies on that to hide the strip.
    const int needed = card.targetRuns - chase.TotalScore;
    // Counts from the full length of the innings: 2 overs of 6 balls with 7 bowled leave 5.
    const int ballsLeft =
        card.totalOvers * MatchInningsScoreCard::kBallsPerOver - chase.GetCurrentBalls();
    myScoreText->SetText(chase.GetTotalScore());
    OverText->SetText(chase.GetTotalOvers() + " OVERS");
    targetText->SetText(std::to_string(needed));
    BallsLeftText->SetText(std::to_string(ballsLeft));
    txt_RunsNeededFromBalls->SetText(
        fmt::format("{} Needs <color=#FD02A3>{}</color> in <color=#FD02A3>{}</color> balls",
                    WorldCupData::CountryKey(chase.BattingTeamName), needed, ballsLeft));

    if (card.isSuperOver) {
        SuperOverHeader->SetText("SUPER OVER");
    } else {
        const float rate = card.GetSecondInnsReqRate();
        // An infinite or undefined rate cannot be printed as a number, so the label reads as the
        // end of the match instead.
        ReqRunRateText->SetText(std::isfinite(rate) ? "Required Rate: " + text::Number(rate, "F1")
                                                    : "Match Completed");
    }
    SuperOverHeader->SetActive(card.isSuperOver);
    for (const Ref<Node>& part : UIToHideForSuperOver) part->SetActive(!card.isSuperOver);
    // Repeated on each refresh, so parts of the usual HUD that were switched on in the meantime go
    // off again.
    OffAllNonWcUI();
    // Zero still shows the strip; only a target that has been passed hides it.
    ScoreCardObj->SetActive(needed >= 0);
}

void WorldCupInGameUIManager::OnUserBall(int runs) {
    MatchManager& director = *MatchManager::Instance;
    // Only fours and sixes vibrate, a six for longer: 800 ms against 500 ms.
    if (runs == 6 || runs == 4)
        director.scoreController->DoVibration(runs == 6 ? kSixVibrationMs : kFourVibrationMs);
    director.EnableCheerOnHittingBoundary();
}

void WorldCupInGameUIManager::OffAllNonWcUI() {
    for (const Ref<Node>& part : NonWorldCupUI) part->SetActive(false);
}

// The strip is switched here and also by ScoreCardOnOnUserScoreUpdate, so whichever runs last
// decides whether it shows.
void WorldCupInGameUIManager::ShowControls(bool shown) {
    for (const Ref<Node>& part : ControlPanel) part->SetActive(shown);
    ScoreCardObj->SetActive(shown);
}

void WorldCupInGameUIManager::GameStartUIHandler() {
    // The camera stays on through the introduction and the picker, until ConfirmSelectedBatsman
    // turns it off.
    stadiumRotaionViewCam->SetActive(true);
    Intro1->SetActive(true);
    MultiplayerGameManager::Instance->EnableGameUI(false);
    MultiplayerGameManager::Instance->PlayAnimation_GameHud(true);
    ShowControls(false);
}

void WorldCupInGameUIManager::PlayButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    Intro1->SlideVertically();
}

void WorldCupInGameUIManager::StartmatchButtonClicked() {
    ORVA_SoundManager::Play_ButtonClick();
    Intro2->ZoomOut();
}

void WorldCupInGameUIManager::OpenBatsmanSelector() {
    WcBowlerStats->SetActive(false);
    BatsmanStatsUI->SetActive(false);
    stadiumRotaionViewCam->SetActive(true);
    ShowControls(false);

    // The rows are rebuilt from the card on every opening, so the picker follows whoever is still
    // ready to bat. The loop below needs one row for each of these players, in the same order.
    const std::vector<CricketPlayer> ready = ScoreCard().GetListOfBatsmanReadyToPlay();
    batsmanSelectors =
        RebuildRows(batsmanSelectionContentParent, batsmanSelectorPrefab, ready.size());
    for (size_t i = 0; i < ready.size(); ++i) {
        batsmanSelectors[i]->SetUpTeam(TournamentController::Instance->GetCurrentSelectedTeam(),
                                       ready[i]);
    }
    batsmanSelectorPanel->SetActive(true);
    // The picker opens with the first batsman chosen. The lookup throws on an empty list, so at
    // least one batsman must be ready when it opens.
    batsmanSelectors.at(0)->OnSelectedWC();
}

void WorldCupInGameUIManager::SelectBatsman(const CricketPlayer& batsman) {
    selectedBatsmanOrvaId = batsman.orva_id;
    // Every row is given the id, not just the chosen one, so that the row picked before can drop
    // its highlight.
    for (const Ref<SingleBatsmanSelector>& row : batsmanSelectors)
        row->HighlightIf(selectedBatsmanOrvaId);
    previewCard->UpdatePlayerDetails(TournamentController::Instance->GetCurrentSelectedTeam(),
                                     batsman);
}

void WorldCupInGameUIManager::ConfirmSelectedBatsman() {
    ORVA_SoundManager::Play_ButtonClick();
    // Set before the vault learns of the pick, so whatever that call sets off already finds the
    // flag raised.
    showIntro = true;
    MatchVault::Current().SetUserSelectedBatsman(selectedBatsmanOrvaId);
    batsmanSelectorPanel->SetActive(false);
    stadiumRotaionViewCam->SetActive(false);
    // Brings back the controls and the strip, but not the two stats panels that
    // OpenBatsmanSelector hid; those are left to their other users.
    ShowControls(true);
}

}  // namespace game
