#include "engine/scene/objects.h"
#include "engine/ui/rect.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/details/player_info_box.h"
#include "game/tournaments/details/pot_standing_box.h"
#include "game/tournaments/details/tournament_details_panel.h"
#include "game/tournaments/lobby/panel_parts.h"

namespace game {
namespace {

/// The names that bots will play under.
void StoreBotNames(const std::optional<SearchName>& answer) {
    DataBankManager& store = *DataBankManager::Instance();
    DataBankManager::Names names;
    if (answer) {
        for (const auto& user : answer->searchName) names.push_back(user.nickName);
    }
    store.SetRandomUserNameList(names.empty() ? store.Config().randomName : names);
}

}  // namespace

Pending<std::optional<LeaderboardInfo>> TournamentDetailsPanel::RequestPage() const {
    Pending<std::optional<LeaderboardInfo>> page;
    ServerManager::Instance->GetTournamentLeaderboard(_tournament._id, pager.PageNumber(),
                                                      BoardPager::kPageLimit, page);
    return page;
}

Routine TournamentDetailsPanel::LoadLeaderboard() {
    pager = {};
    currentCount = 0;
    _leaderboard.reset();
    _tournamentUserStats.reset();
    ClearRows(listParent);
    noLeaderboardText->SetActive(false);
    bottomLoadingPanel->SetActive(false);
    leaderboardLoadingPanel->SetActive(true);

    const auto page = RequestPage();
    Pending<std::optional<TournamentUserStats>> stats;
    ServerManager::Instance->GetTournamentUserStats(_tournament._id, "", false, stats);
    ServerManager::Instance->GetUserNameList(StoreBotNames);
    _leaderboard = co_await page;
    _tournamentUserStats = co_await stats;

    leaderboardLoadingPanel->SetActive(false);
    standing->Show(_tournament, _tournamentUserStats);
    if (_leaderboard && _tournamentUserStats) {
        const auto& [record, position] = *_tournamentUserStats;
        if (!record._id.empty() && position > BoardPager::kTopRanks)
            Instantiate(rowTemplate, listParent)
                ->Enable(record.LeaderBoardPlayerInfo(), position, true, _tournament);
        AddPage();
    }
    // A board that could not be fetched is not an empty one.
    noLeaderboardText->SetActive(_leaderboard && currentCount == 0);
}

void TournamentDetailsPanel::CheckAndLoadLeaderboard() {
    if (pager.Advance(listParent->AnchoredPosition().y)) StartRoutine(LoadNextPage());
}

Routine TournamentDetailsPanel::LoadNextPage() {
    bottomLoadingPanel->SetActive(true);
    _leaderboard = co_await RequestPage();
    bottomLoadingPanel->SetActive(false);
    if (_leaderboard) AddPage();
}

void TournamentDetailsPanel::AddPage() {
    const std::string me = DataBankManager::Instance()->GetMyUserId();
    pager.OnPage(static_cast<int>(_leaderboard->top_10.size()));
    for (const LeaderboardPlayerInfo& row : _leaderboard->top_10)
        Instantiate(rowTemplate, listParent)
            ->Enable(row, ++currentCount, row.user_id._id == me, _tournament);
}

}  // namespace game
