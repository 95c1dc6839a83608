/*
 * Shows a season's leaderboard with the user's own row and, for the current season, a countdown to
 * its end. A tab change stops the running fetch and countdown and starts Fetch, which asks for the
 * board and the user's stats and passes both to Render. Render decides by
 * _isCurrentLeaderboardShown whether to start the countdown or print the dates, and seasonEnd
 * tells OnEnable whether a countdown has to be resumed.
 */
#include "game/offline_modes/world_cup/lobby/world_cup_leaderboard.h"

#include "engine/ui/toggle.h"
#include "game/foundation/util/utils.h"
#include "game/home/navigation/menu_actions.h"
#include "game/offline_modes/world_cup/lobby/world_cup_leaderboard_entity.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

/// A text that is no time is shown as it is.
std::string DayOf(const std::string& time) {
    const std::optional<DateTime> moment = DateTime::Parse(time);
    // Converted to local time first, so the day can differ from the one written in the text.
    return moment ? moment->ToLocal().Format("dd/MM/yyyy") : time;
}

}  // namespace

REGISTER(WorldCupLeaderboard);

void WorldCupLeaderboard::OnEnable() {
    currentTab->SetOnSilently(true);
    OnLeaderboardButtonClicked(true);
    if (seasonEnd) countdown = StartRoutine(RefreshTime());
}

void WorldCupLeaderboard::OnCurrentTab(bool isOn) {
    if (isOn) OnLeaderboardButtonClicked(true);
}

void WorldCupLeaderboard::OnPreviousTab(bool isOn) {
    if (isOn) OnLeaderboardButtonClicked(false);
}

void WorldCupLeaderboard::OnLeaderboardButtonClicked(bool isCurrent) {
    // The flag starts as false, so the first call from OnEnable with true passes and loads the
    // board; a repeated call for the same tab stops here.
    if (std::exchange(_isCurrentLeaderboardShown, isCurrent) == isCurrent) return;
    ORVA_SoundManager::Play_ButtonClick();
    countdown.Stop();
    fetching.Stop();
    fetching = StartTask(Fetch(isCurrent));
}

Routine WorldCupLeaderboard::Fetch(bool isCurrent) {
    menu::ShowBusy(true);
    const Pending<APIResponse> boardReply, statsReply;
    // Both requests are sent before the first wait, so neither has to wait for the other's answer.
    ServerManager::Instance->WorldCupLeaderboard(isCurrent, boardReply);
    ServerManager::Instance->WorldCupLeaderboardStats(
        isCurrent, DataBankManager::Instance()->GetMyUserId(), statsReply);
    const APIResponse boardAnswer = co_await boardReply;
    const auto board = operations::Read<LeaderboardInfo>(boardAnswer);
    const auto own = operations::Read<TournamentUserStats>(co_await statsReply);
    menu::ShowBusy(false);
    // A board that could not be fetched is no empty one.
    if (!board) co_return menu::ShowFailure(boardAnswer);
    // Missing stats do not hold the board back: defaults take their place.
    Render(*board, own.value_or(TournamentUserStats()));
}

void WorldCupLeaderboard::Render(const LeaderboardInfo& board, const TournamentUserStats& own) {
    const bool hasRows = !board.top_10.empty();
    noLeaderboardGameObject->SetActive(!hasRows);
    leaderboardGameObject->SetActive(hasRows);
    startTimeText->SetActive(hasRows && !_isCurrentLeaderboardShown);
    endTimeText->SetActive(hasRows);
    seasonEnd.reset();
    if (!hasRows) return;

    const std::string myId = DataBankManager::Instance()->GetMyUserId();
    for (int i = 0; i < std::ssize(_entities); ++i) {
        _entities[i]->Reset();
        if (i < std::ssize(board.top_10))
            _entities[i]->Initialize(i + 1, board.top_10[i], board.top_10[i].user_id._id == myId);
    }
    _userEntity->Reset();
    // With 10 rows listed, a user at position 14 gets the extra row and one at position 3 does
    // not.
    if (own.userPosition > std::ssize(board.top_10)) {
        LeaderboardPlayerInfo row = own.userPoints.LeaderBoardPlayerInfo();
        row.qmCoins = own.userPoints.qmCoins;
        _userEntity->Initialize(own.userPosition, row, true);
    }

    const LeaderBoardDetails& season = board.leaderboard_details;
    if (_isCurrentLeaderboardShown) {
        // An unreadable end time becomes the present moment, so the countdown starts at about
        // zero.
        seasonEnd = DateTime::Parse(season.end_date_time).value_or(Time::Utc());
        countdown = StartRoutine(RefreshTime());
    } else {
        startTimeText->SetText("START DATE : " + DayOf(season.start_date_time));
        endTimeText->SetText("END DATE : " + DayOf(season.end_date_time));
    }
}

Routine WorldCupLeaderboard::RefreshTime() {
    // Clearing seasonEnd ends the loop at its next pass; the remaining time is measured against
    // the server's clock, not the device's.
    while (seasonEnd) {
        endTimeText->SetText(
            "ENDS IN : " +
            Utils::FormatTime(*seasonEnd - DataBankManager::Instance()->GetServerTime()));
        co_await RealSeconds(1);
    }
}

}  // namespace game
