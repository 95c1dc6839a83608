/*
 * Runs the full leaderboard for a tournament picked in a dropdown, in its current or previous
 * period. Enabling the panel fetches the tournament names, which fill the dropdown and start the
 * first load; a tab or dropdown change then resets the page and loads again. Scrolling adds
 * further pages through the pager, with currentCount carrying the ranks from one page to the next.
 * The failure callback sets fetchFailed, by which an empty result is told from a failed one.
 */
#include "game/tournaments/leaderboards/tournament_leader_board_panel.h"

#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/foundation/assets/nft_cards_sprite_downloader.h"
#include "game/home/navigation/menu_actions.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"

namespace game {
namespace {

void ShowTime(const Ref<ui::Label>& label, std::string_view time) {
    label->node->Parent()->SetActive(!time.empty());
    label->SetText(LocalTimeText(time));
}

}  // namespace

REGISTER(TournamentLeaderBoardPanel);

void TournamentLeaderBoardPanel::OnEnable() {
    currentLeaderBoardType = LeaderBoardType::Current;
    // Resetting locks the tabs and the dropdown, and GetLeaderboard unlocks them at the end of a
    // load, so a click cannot reach ChosenPot before there are names.
    ResetPage();
    ServerManager::Instance->GetPotsNameForLeaderboard(
        BusyUntil(WhileAlive(this, &TournamentLeaderBoardPanel::OnPotsName)), SayFailure());
    OnPopupOpen();
}

void TournamentLeaderBoardPanel::OnPopupOpen() {
    ZoomIn(node);
}

ReplyCallback TournamentLeaderBoardPanel::SayFailure() {
    return WhileAlive(this, [this](const APIResponse& reply) {
        fetchFailed = true;
        menu::ShowFailure(reply);
    });
}

void TournamentLeaderBoardPanel::OnPotsName(
    const std::optional<std::vector<PotNamesForLeaderboard>>& names) {
    // Sessions that could not be fetched are not "nobody on the board".
    if (std::exchange(fetchFailed, false)) return;
    // Kept in the same order as the dropdown's options, since ChosenPot uses the dropdown's value
    // as an index into it.
    currentPotsName = names.value_or(std::vector<PotNamesForLeaderboard>());
    std::vector<std::string> options;
    for (const PotNamesForLeaderboard& pot : currentPotsName) options.push_back(pot.name);
    DD_session->SetOptions(options);
    // Without a tournament there is nothing to load, so the tabs and the dropdown stay locked
    // under the text.
    if (options.empty()) {
        content->SetActive(true);
        return noLeaderboardText->SetActive(true);
    }
    // Preselects the data bank's pot by its name, or the first option if that name is not in the
    // list.
    const auto session = std::ranges::find(options, DataBankManager::Instance()->Pot().name);
    DD_session->SetValueSilently(
        session == options.end() ? 0 : static_cast<int>(session - options.begin()));
    // The value was set silently, so the first load has to be started by hand.
    OnLeaderboardDropdownValueChanged();
}

void TournamentLeaderBoardPanel::OnCurrentButtonClicked() {
    if (menu::Clicks(AnalyticsEvent::click_current_leaderboard)) Load(LeaderBoardType::Current);
}

void TournamentLeaderBoardPanel::OnPreviousButtonClicked() {
    if (menu::Clicks(AnalyticsEvent::click_previous_leaderboard)) Load(LeaderBoardType::Previous);
}

void TournamentLeaderBoardPanel::OnLeaderboardDropdownValueChanged() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::dropdown_change_tournament);
    Load(currentLeaderBoardType);
}

void TournamentLeaderBoardPanel::ExpandButtonClicked() {
    TournamentUIManager::Instance->OnClick_Back_At_Top();
}

// Needs a filled currentPotsName; `at` throws if the dropdown's value lies outside it.
const PotNamesForLeaderboard& TournamentLeaderBoardPanel::ChosenPot() const {
    return currentPotsName.at(DD_session->Value());
}

// Looser than IsMegaPlay, which wants "MEGA PLAY": a pot named "Mega Cup" counts here but not
// there.
bool TournamentLeaderBoardPanel::IsMega() const {
    return text::Contains(text::Upper(ChosenPot().name), "MEGA");
}

// The type is set before the reset, because ShowTabs marks the chosen tab by it and the requests
// read it through IsPrevious.
void TournamentLeaderBoardPanel::Load(LeaderBoardType type) {
    currentLeaderBoardType = type;
    ResetPage();
    StartRoutine(GetLeaderboard());
}

void TournamentLeaderBoardPanel::ResetPage() {
    // Stopped first, so that a load still waiting for its answer cannot add the old tournament's
    // rows to the cleared list.
    StopAllRoutines();
    pager = {};
    currentCount = 0;
    fetchFailed = false;
    ClearRows(playerDetailParent, 1);
    // The list goes back to its top, as its offset is what the pager is asked with.
    playerDetailParent->SetAnchoredPosition({});
    UserDetails->SetActive(false);
    content->SetActive(false);
    noLeaderboardText->SetActive(false);
    ShowPeriod({});
    ShowTabs(false);
}

void TournamentLeaderBoardPanel::ShowTabs(bool loaded) {
    DD_session->SetInteractable(loaded);
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const bool chosen = i == static_cast<int>(currentLeaderBoardType);
        // The chosen tab stays locked even after loading, so it cannot be clicked to load itself
        // again.
        tabs[i]->SetInteractable(loaded && !chosen);
        tabs[i]->node->Get<ui::Image>()->SetSprite(spr_headerToggle.at(chosen ? 0 : 1));
        tabs[i]
            ->node->GetInChildren<ui::Label>(Inactive::Include)
            ->SetColor(chosen ? kBlack : kWhite);
    }
}

Routine TournamentLeaderBoardPanel::GetLeaderboard() {
    Pending<std::optional<TournamentUserStats>> standing;
    // Asked for before the first page, so that both requests are under way together; the answer is
    // used only after the page's rows are in.
    ServerManager::Instance->GetTournamentUserStats("", ChosenPot()._id, IsPrevious(), standing);
    co_await StartRoutine(GetPage());
    const std::optional<TournamentUserStats> stats = co_await standing;

    // An empty board shows no own row, even if the player has a standing.
    if (stats && currentCount > 0) ShowOwnRow(*stats);
    _coinsLabel->SetActive(!IsMega());
    // A board that could not be fetched is no empty one.
    noLeaderboardText->SetActive(currentCount == 0 && !std::exchange(fetchFailed, false));
    content->SetActive(true);
    ShowTabs(true);
}

// Takes the list's scroll offset to the pager, which decides whether another page is due. Such a
// page only adds rows: the own row, the tabs and the empty text are left as the first load set
// them.
void TournamentLeaderBoardPanel::CheckAndLoadLeaderboard() {
    if (pager.Advance(playerDetailParent->AnchoredPosition().y)) StartRoutine(GetPage());
}

Routine TournamentLeaderBoardPanel::GetPage() {
    Pending<std::optional<LeaderboardInfo>> answer;
    ServerManager::Instance->GetAllLeaderboard(ChosenPot()._id, IsPrevious(), pager.PageNumber(),
                                               BoardPager::kPageLimit, BusyUntil(answer),
                                               SayFailure());
    const std::optional<LeaderboardInfo> page = co_await answer;
    // A page without an answer returns before AddRows, so neither the pager nor currentCount moves
    // on.
    if (!page) co_return;
    // The dates and the picture belong to the whole board, so later pages do not set them again.
    if (pager.PageNumber() == 1) ShowPeriod(page->pots_details);
    AddRows(page->top_10);
}

void TournamentLeaderBoardPanel::ShowPeriod(const PotDetails& period) {
    ShowTime(startTimeText, period.start_date_time);
    ShowTime(endTimeText, period.end_date_time);
    // The picture comes later, if at all; until then, or if none comes, the previous sprite stays.
    NFTCardsSpriteDownloader::Instance->DownloadPlayerCardImage(
        period.image, WhileAlive(this, [this](const Asset<Sprite>& picture) {
            if (picture) tournamentImage->SetSprite(picture);
        }));
}

void TournamentLeaderBoardPanel::AddRows(const std::vector<LeaderboardPlayerInfo>& rows) {
    pager.OnPage(static_cast<int>(rows.size()));
    for (const LeaderboardPlayerInfo& row : rows) {
        // The count runs on across pages: if the first page brought 20 rows, the next one starts
        // at rank 21.
        Instantiate(playerDetail, playerDetailParent)
            ->AssignPlayerData(PlayerLeaderboardDetails::Of(row, ++currentCount), IsMega());
    }
}

void TournamentLeaderBoardPanel::ShowOwnRow(const TournamentUserStats& stats) {
    const LeaderBoardPlayerProfileInfo& player = stats.userPoints.user_id;
    // The bound is the pager's constant, not the number of rows loaded so far. A position of 0
    // passes the check, so that player still gets the own row.
    if (player._id.empty() ||
        (stats.userPosition >= 1 && stats.userPosition <= BoardPager::kTopRanks))
        return;
    LeaderboardPlayerInfo row = stats.userPoints.LeaderBoardPlayerInfo();
    row.user_id = player;  // With the team.
    UserDetails->AssignPlayerData(PlayerLeaderboardDetails::Of(row, stats.userPosition), IsMega());
}

}  // namespace game
