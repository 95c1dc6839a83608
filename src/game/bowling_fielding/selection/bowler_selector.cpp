/*
 * Runs the bowler choice before an over. It builds hidden rows for the side that bowls at the user
 * and visible rows for the user's own side, picks a default in each, and then shows the screen
 * with a countdown. The opponent's rows come first, because dressing the user's screen reads the
 * kit of the bowler drawn from them. A tap moves the user's choice through ChooseOwn, which keeps
 * the row, the remembered id and the detail panel in step. The countdown, or a tutorial tap, ends
 * in OnOK.
 */
#include "game/bowling_fielding/selection/bowler_selector.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/batting/bot/ai_score_predictor.h"
#include "game/batting/bot/ai_scoring.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/outcome/normalization.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/bowling_fielding/selection/skill_bars.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/match/hud/game_scene_player_card_ui_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

// The first is the base limit for the user's own bowlers, which the final stage raises; the second
// is returned by OverLimit for sides that need no sharing.
constexpr int kOwnOverLimit = 3, kNoLimit = 999;
/// A player with less skill than this is not offered as a bowler.
constexpr float kLeastBowlingSkill = 20;
/// The warning sounds as the countdown reaches this.
constexpr int kWarningAt = 3;
constexpr float kTutorialConfirmDelay = 0.2f;

int MatchLength() {
    return GameData::StoredOvers();
}

/// The user's side of a room match is small, so that its bowlers share the overs.
int OverLimit(int players) {
    // Two players may bowl 3 overs each, three may bowl 2 and four may bowl 1; a side of any other
    // size gets kNoLimit.
    return players >= 2 && players <= 4 ? 5 - players : kNoLimit;
}

}  // namespace

REGISTER(BowlerSelector);

void BowlerSelector::Reset() {
    for (Rows* rows : {&items, &items_live}) {
        // The exchange empties the list before its nodes are destroyed, so the member never holds
        // a row that is half gone.
        for (const auto& row : std::exchange(*rows, {})) DestroyNow(row->node);
    }
}

Ref<BowlerSelectorItem> BowlerSelector::Find(const Rows& rows,
                                             const Ref<BowlerSelectorItem>& chosen, int playerId) {
    // The chosen row wins over the list if both match, and a null result means that neither has
    // this id.
    if (chosen && chosen->GetProfile().id == playerId) return chosen;
    const auto found = std::ranges::find_if(
        rows, [&](const auto& row) { return row->GetProfile().id == playerId; });
    return found == rows.end() ? nullptr : *found;
}

Ref<BowlerSelectorItem> BowlerSelector::MakeRow(const Score::Team& team, const MatchPlayer& player,
                                                Ref<Node> parent) {
    // A side of the team database offers most of its eleven, who have no cards to show.
    const bool squad = player.unique_id.empty() && parent == content;
    // Only a player without a unique_id who is bound for the user's visible list gets the squad
    // row; hidden rows use the plain one, whoever the player is.
    const Ref<BowlerSelectorItem> row =
        Instantiate(squad ? squadItem : item, squad ? squadContent : parent);
    row->SetProfile(player);
    if (!row->HoldsCard()) row->ShowPlayer();
    row->Toggle(false);
    // A player who has no bowling figures yet counts as having bowled 0 overs.
    const Score::BowlersInfo* figures = team.bowlersInfo.Find(player.id);
    row->overs = figures ? figures->overs : 0;
    row->bowlerSelector = this;
    row->SetActive(true);
    return row;
}

bool BowlerSelector::IsFinalStage() const {
    const MultiplayerGameManager& online = *matchManager->mpGameManager;
    const std::string& label = online.playerOvers->Text();
    // The stage is read from the scoreboard's text: in a match of 5 overs, "OVER:5.0/5" counts as
    // final. A change to the wording of that label must be made here too.
    return online.isSuperOver() || label == fmt::format("OVER:{0}.0/{0}", MatchLength()) ||
           label == "FINAL OVER" || label == "SUPER OVER";
}

bool BowlerSelector::IsFirstTutorialOver() const {
    return GameData::isGamePlay_FTUE && scoreController->TotalOversComplete() == 0;
}

// Fills items, which must be empty beforehand since rows are only added; Reset does that. With
// displayOnly the rows are built but nobody is drawn, so bowlerItem stays as it was.
void BowlerSelector::InitializeBowlerSelectionScreen(const Score::Team& team, bool enableSelection,
                                                     BOWLER_SELECTOR_CALLBACK callback,
                                                     bool displayOnly) {
    matchManager->cameraManager->EnableCutSceneCamera();
    matchManager->cameraManager->cutSceneCamera->FocusPitchForMatchInfo();
    matchManager->mpGameManager->ShowScoreBoard(true);
    bowlerSelectorCallback = std::move(callback);

    const std::vector<MatchPlayer>& players = *team.team.players;
    // Players with batting skill get no row. If none of five has any, the first four get rows, and
    // the fifth is skipped because 4 + 1 equals the size of the side.
    for (const MatchPlayer& player : players) {
        // One of the side is always left to bat.
        if (player.battingSkill > 0 || items.size() + 1 == players.size()) continue;
        items.push_back(MakeRow(team, player, hiddenContent));
        items.back()->Enable(enableSelection);
    }
    // A side of one, or one where everybody has batting skill, ends up with no rows, so its last
    // player bowls. The draw below needs at least one row.
    if (items.empty())
        items.push_back(MakeRow(team, players.at(players.size() - 1), hiddenContent));
    // In the final stage the limit grows by a whole match: three players in a match of 5 overs go
    // from 2 overs each to 7.
    if (!displayOnly)
        AutoSelectBowler(OverLimit(static_cast<int>(players.size())) +
                         (IsFinalStage() ? MatchLength() : 0));
}

void BowlerSelector::AutoSelectBowler(int maxOversPerBowler) {
    const int count = static_cast<int>(items.size());
    int index = Random().Range(0, count);
    // Starts at a random row and walks round the list, past the current bowler and those at their
    // limit. If nobody qualifies, the index has come full circle and the row it started from bowls
    // after all.
    for (int tried = 0; tried < count; ++tried, index = (index + 1) % count) {
        if (items[index]->GetProfile().id != scoreController->BowlerId() &&
            items[index]->overs < maxOversPerBowler)
            break;
    }
    // The tutorial's first over ignores the draw and takes the first row, so that it plays out the
    // same way.
    bowlerItem = items[IsFirstTutorialOver() ? 0 : index];
    bowlerItem->Toggle(true);
    bowlerItem->Enable(false);
}

void BowlerSelector::InitializeBowlerSelectionScreenFYRLive(Score::Team& team) {
    matchManager->ShowWaitingMessage(false, WaitingMessageType::SyncingData);
    if (lastOwnBowlerId) {
        if (!team.bowlersInfo.contains(*lastOwnBowlerId))
            team.bowlersInfo[*lastOwnBowlerId] = {.id = *lastOwnBowlerId, .overs = 1};
        ++team.bowlersInfo[*lastOwnBowlerId].overs;
    }

    int limit = kOwnOverLimit;
    if (IsFinalStage()) {
        matchManager->ShowWaitingMessage(false, WaitingMessageType::FetchingResult);
        // In a match of 5 overs the limit is 3 + 5 = 8 after 5 overs and 3 + 10 = 13 after 6. The
        // max keeps the extra at one match length if the label turns final sooner.
        limit +=
            MatchLength() * std::max(1, scoreController->TotalOversComplete() - MatchLength() + 1);
        if (GameData::MatchFormat() == GameData::kFormatScoreMode)
            matchManager->mpGameManager->aiScoring->aiScorePredictor->SuperOverStarted();
    }
    const std::vector<MatchPlayer>& players = *team.team.players;
    // The rows are made only after the last bowler's figures are updated above, because MakeRow
    // copies the overs into the row once.
    for (const MatchPlayer& player : players) {
        if (player.bowlingSkill >= kLeastBowlingSkill)
            items_live.push_back(MakeRow(team, player, content));
    }
    // With nobody skilled enough, the side's last player is offered, so the selection below has a
    // row to fall back on.
    if (items_live.empty())
        items_live.push_back(MakeRow(team, players.at(players.size() - 1), content));
    // This must precede the automatic choice, which copies the chosen row's card and indexInTeam
    // into the panel and the store.
    Set_Team_Ui();
    AutoSelectBowler_FYRLive(limit);
}

void BowlerSelector::AutoSelectBowler_FYRLive(int maxOversPerBowler) {
    Ref<BowlerSelectorItem> best;
    for (const auto& row : items_live) {
        // A row is closed as soon as its overs reach the limit: with a limit of 3, a bowler who
        // has bowled 3 cannot be picked.
        row->SetDisabled(row->overs >= maxOversPerBowler);
        row->Enable(!row->Disabled());
        // On equal grades the later row wins: grades of 3, 5 and 5 pick the third row.
        if (!row->Disabled() &&
            (!best || row->GetProfile().gradeVal >= best->GetProfile().gradeVal))
            best = row;
    }
    const bool teach = IsFirstTutorialOver();
    tutorialPointer->SetActive(teach);
    // If every row is at its limit, the last one is chosen although it is disabled, because the
    // over needs a bowler.
    ChooseOwn(teach ? items_live.front() : best ? best : items_live.back());
}

void BowlerSelector::ChooseOwn(Ref<BowlerSelectorItem> row) {
    // The row chosen before is released first, so that only one row stays toggled and the old one
    // can be tapped again.
    if (bowlerItem_live) {
        bowlerItem_live->Toggle(false);
        bowlerItem_live->Enable(true);
    }
    bowlerItem_live = row;
    // Each new pick overwrites the id, so only the one that stood at the end is credited with the
    // over when the next selection is set up.
    lastOwnBowlerId = row->GetProfile().id;
    row->Toggle(true);
    row->Enable(false);
    SetSelectedBowlerData();
}

void BowlerSelector::Set_Team_Ui() {
    const DataBankManager& store = *DataBankManager::Instance();
    std::vector<UserPlayerCard> opponents = store.Get_OpponentTeam();
    if (opponents.empty()) {
        log::Info("didn't Get the Opponents batsman");
    } else {
        // His card shows him in the kit that his side fields in, which its bowler and fielders
        // wear, and not in the one that the computer dealt his card.
        UserPlayerCard batsman = opponents.front();
        if (const std::string kit = FieldingKit(); !kit.empty()) batsman.properties.jersey = kit;
        OppoBatsmen1->Set_PlayerCardUi(Normalization::NormalizeTo(batsman));
    }

    // The batsman's card comes first, and his kit is his side's, which each of its bowlers
    // shows, whatever his card's own.
    std::vector<UserPlayerCard> cards = store.Get_MyTeam_UPCList();
    if (selectedMyBatsman_MainUi && !cards.empty())
        selectedMyBatsman_MainUi->Set_Data(cards.front());
    // Copying the first card's jersey needs no check for an empty list, since the loop body then
    // never runs.
    for (UserPlayerCard& card : cards) card.properties.jersey = cards.front().properties.jersey;
    for (size_t i = 0; i < items_live.size(); ++i) {
        // A player of the team database shows himself, and no card of the live team.
        if (!items_live[i]->HoldsCard()) {
            items_live[i]->indexInTeam = static_cast<int>(i);
            continue;
        }
        // Row i shows card i + 1. With three cards, rows 0 and 1 get cards 1 and 2, and row 2 ends
        // the setup.
        if (i + 1 >= cards.size()) return log::Info("Out of Index Error here ,in team ui setup");
        items_live[i]->Set_PlayerCardUi(cards[i + 1]);
        items_live[i]->indexInTeam = static_cast<int>(i);
    }
}

std::string BowlerSelector::FieldingKit() const {
    // The fielders wear the kit of the bowler who is drawn to bowl at the user.
    if (bowlerItem && !bowlerItem->GetProfile().jersey.empty())
        return bowlerItem->GetProfile().jersey;
    // Used when no bowler has been drawn yet or the drawn one has no jersey: the first player of
    // the opponent's side then stands for the whole side.
    const std::vector<MatchPlayer>& side = *matchManager->xmlGamePlayers->OpponentTeam.players;
    return side.empty() ? "" : side.front().jersey;
}

void BowlerSelector::SetSelectedBowlerData() {
    const MatchPlayer bowler = bowlerItem_live->GetProfile();
    selectedBowler->SetProfile(bowler);
    if (selectedBowler->HoldsCard()) {
        selectedBowler->Set_PlayerCardUi(bowlerItem_live->m_UserPlayerCard);
    } else {
        selectedBowler->ShowPlayer();
    }
    // The stored index is the row's place among the bowlers, not the card's place in the team.
    // SendOwnChoice passes it on, and the receiving side adds 1 to skip the batsman's card.
    DataBankManager::Instance()->selectedMyBowlerIndex = bowlerItem_live->indexInTeam;
    bowlerSkills->ShowBowling(bowler);

    // The opponent's side must have at least one player here, as at(0) throws on an empty list.
    const MatchPlayer batsman =
        matchManager->xmlGamePlayers->OpponentTeam.players->at(0).Normalize();
    OppoBatsmen1->SetProfile(batsman);
    // The computer's side of the team database: its own opener, where the card was a bot's.
    if (!OppoBatsmen1->HoldsCard()) OppoBatsmen1->ShowPlayer(false);
    strikerSkills->ShowBatting(batsman);
}

void BowlerSelector::ItemSelected(Ref<BowlerSelectorItem> row, bool selected) {
    // Switching a row off, or picking the current one again, changes nothing, so there is no
    // second sound or tutorial confirmation.
    if (!selected || row == bowlerItem_live) return;
    ChooseOwn(row);
    row->node->SetLocalScale(Vec3(0.9f));
    tween::Scale(row, 1.0f, 0.5f).Ease(Ease::OutBack);
    SoundManager::instance->PlayButtonSound();
    // In the tutorial the tap is also the confirmation, as no countdown runs there when there are
    // two or more bowlers.
    if (GameData::isGamePlay_FTUE)
        Utility::InvokeLater(this, [this] { OnOK(); }, kTutorialConfirmDelay);
}

void BowlerSelector::EnableUnToggledItems(bool enable) {
    for (const auto& row : items) {
        if (!row->GrayOut() && !row->Disabled() && !row->IsToggled()) row->Enable(enable);
    }
}

void BowlerSelector::ShowOversDescription(bool show) {
    if (obj_OversDescription) obj_OversDescription->SetActive(show);
}

void BowlerSelector::SyncDataVisibility(bool isShow) {
    obj_SyncData->SetActive(isShow);
    countdownGroup->SetActive(!isShow);
}

void BowlerSelector::Show(bool enable) {
    // Showing a screen that is already up is ignored, since it would clear the attached ball cards
    // and start a second countdown. Hiding is carried out each time.
    if (enable && node->ActiveSelf()) return;
    SyncDataVisibility(!enable);
    SetActive(enable);
    if (canvasGroupOfRunsUpdate) canvasGroupOfRunsUpdate->SetAlpha(enable ? 0 : 1);
    if (!enable) return;

    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::view_bower_selection);
    matchManager->mpGameManager->ShownBowlerSelection();
    matchManager->mpGameManager->Reset_OutOfFocuse_TimeLeft();
    // Last over's ball cards are dropped before ShowBallCards draws the marks from this map.
    matchManager->bowlingController->BallNftDic.clear();
    choices->SetInteractable(true);
    ShowHeader();
    ShowBallCards();
    // The old tween is stopped before the bar is refilled, or it would go on draining it.
    timerTween.Kill();
    timer_ProgressBar->SetFillAmount(1);
    // The tutorial waits for a tap, which takes a second bowler to tap on.
    if (GameData::isGamePlay_FTUE && items_live.size() > 1) return countdownGroup->SetActive(false);
    StartRoutine(Countdown());
}

std::string_view BowlerSelector::OverStartMessage(int oversComplete, bool isSuperOver,
                                                  std::string_view overLabel) {
    // The first over is tested before the label, so a match that opens on "FINAL OVER" still says
    // "MATCH BEGINS IN:".
    if (oversComplete == 0) return "MATCH BEGINS IN:";
    return isSuperOver || overLabel == "FINAL OVER" ? "SUPER OVER BEGINS IN:" : "GETTING READY:";
}

void BowlerSelector::ShowHeader() {
    const MultiplayerGameManager& online = *matchManager->mpGameManager;
    overStartMessage->SetText(std::string(OverStartMessage(
        scoreController->TotalOversComplete(), online.isSuperOver(), online.playerOvers->Text())));
    tapTOChangeBowler->SetText(items_live.size() < 2 ? "BOWLER SELECTED" : "TAP TO CHANGE BOWLER");
}

Routine BowlerSelector::Countdown() {
    timerTween =
        tween::Fill(timer_ProgressBar, 0, static_cast<float>(COUNT_DOWN_TIME)).Ease(Ease::Linear);
    // With a COUNT_DOWN_TIME of 10 the label starts at 9 and drops by one a second; at 0 it is
    // shown and OnOK is called at once, without another wait.
    for (int timeLeft = COUNT_DOWN_TIME - 1;; --timeLeft) {
        if (timeLeft == kWarningAt) SoundManager::instance->PlayBowlerSelectorEndSound();
        txtSelectTimer->SetText(std::to_string(timeLeft));
        if (timeLeft <= 0) co_return OnOK();
        co_await RealSeconds(1);
    }
}

void BowlerSelector::ShowBallCards() {
    // Only another player is ever dealt them.
    ballCards->SetActive(GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer);
    BallTypeButtonView->SetActive(false);
    const auto& attached = matchManager->bowlingController->BallNftDic;
    // Balls are numbered from 1 in the map but from 0 in the list; card types are likewise one
    // ahead of their buttons.
    for (int ball = 1; ball <= std::ssize(BallListTransformList); ++ball) {
        const int* card = attached.Find(ball);
        const Ref<ui::Image> mark = BallListTransformList[ball - 1]->Find("Card")->Get<ui::Image>();
        mark->SetActive(card != nullptr);
        if (card)
            mark->SetSprite(BallTypeButtonList.at(*card - 1)
                                ->node->Find("Icon")
                                ->Get<ui::Image>()
                                ->GetSprite());
    }
}

void BowlerSelector::OnBallNftSelected(int ball) {
    ballChoosen = ball;
    BallTypeButtonView->SetPosition(BallListTransformList.at(ball - 1)->Position());
    BallTypeButtonView->SetActive(true);
}

void BowlerSelector::BallSelectionButtonPress(int cardType) {
    auto& attached = matchManager->bowlingController->BallNftDic;
    // The map is keyed by ball, so finding out whether a card is in use means searching its
    // values.
    const auto holder = std::ranges::find(attached, cardType, &std::pair<int, int>::second);
    if (holder != attached.end()) {
        // The key is copied first, because a reference to it would point into the very entry that
        // erase removes.
        attached.erase(int{holder->first});
    } else if (!attached.contains(ballChoosen)) {
        // Reached only if the chosen ball is free: a ball that already has a card keeps it, and
        // pressing a different unused card changes nothing.
        attached[ballChoosen] = cardType;
        BallTypeButtonList.at(cardType - 1)->SetInteractable(false);
    }
    // Redrawing also closes the card panel, whichever branch was taken.
    ShowBallCards();
}

}  // namespace game
