#include "game/tournaments/leaderboards/live_leader_board.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/settings.h"

namespace game {
namespace {

constexpr float kShownHeight = -80, kHiddenHeight = 200, kSlideSeconds = 0.5f;

const Tournament& Pot() {
    return DataBankManager::Instance()->Pot();
}

}  // namespace

REGISTER(LiveLeaderBoard);

void LiveLeaderBoard::Awake() {
    if (versionNumberText) versionNumberText->SetText(protocol::Settings::Current().appVersion);
}

void LiveLeaderBoard::RefreshLeaderBoardData() {
    ServerManager::Instance->GetLiveLeaderboard(Pot()._id,
                                                WhileAlive(this, &LiveLeaderBoard::OnStandings));
}

void LiveLeaderBoard::OnStandings(const std::optional<LiveLeaderBoardData>& standings) {
    RefreshMatchCountUi();
    countdown.Stop();
    countdown = StartTask(RefreshTimeTeft());
    if (!standings) return;

    const auto& rows = standings->liveLeaderBoardPlayersList;
    const auto mine =
        std::ranges::find(rows, DataBankManager::Instance()->GetMyUserId(),
                          [](const LeaderboardPlayerInfo& row) { return row.user_id._id; });
    rankParent->SetActive(mine != rows.end());
    if (mine != rows.end()) rankText->SetText(std::to_string(mine->position));
}

void LiveLeaderBoard::RefreshMatchCountUi() {
    if (Pot().matchLimitCount == 0) return;
    for (int i = 0; i < std::ssize(matchesPlayed); ++i) {
        matchesPlayed[i]->SetActive(i < Pot().matchLimitCount);
        // The match in hand counts as played.
        matchesPlayed[i]->SetSprite(i <= Pot().totalMatchConnected ? activeSprite : inactiveSprite);
    }
}

Routine LiveLeaderBoard::RefreshTimeTeft() {
    while (!Pot().IsTournamentEnded()) {
        tournamentTimeLeftValue->SetText(Pot().TimeLeftText());
        co_await Seconds(1);
    }
    tournamentTimeLeftValue->SetText("-");
}

void LiveLeaderBoard::LiveLeaderBoardAnimation() {
    showing = !showing;
    tween::Kill(statsParent);
    tween::LocalMoveY(statsParent, showing ? kShownHeight : kHiddenHeight, kSlideSeconds);
}

}  // namespace game
