/*
 * Shows the user's match history for one pot in a popup. Opening it clears the old rows and asks
 * the server; the reply is parsed, the best matches are picked by date, and a row is created for
 * each match in the order received. A failed or unreadable reply shows an error instead of the
 * note for an empty history.
 */
#include "game/tournaments/details/match_history_panel.h"

#include "engine/core/json_records.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "game/session/facade/server_manager.h"
#include "game/session/net/convert.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/panel_parts.h"

namespace game {
namespace {

// The order must match kStatusNames, which is indexed by these values.
enum class WinStatus { Win, Lose, Disconnected, DLWin };

// The rain rule goes first, so a match it decided counts as finished even when disConnection is
// set.
WinStatus StatusOf(const MatchHistoryData& match) {
    if (match.dl_method == 1) return WinStatus::DLWin;
    if (match.disConnection) return WinStatus::Disconnected;
    return match.win_status ? WinStatus::Win : WinStatus::Lose;
}

}  // namespace

REGISTER(SingleMatchHistoryData);
REGISTER(MatchHistoryPanel);

void SingleMatchHistoryData::GetSingleMatchHistoryData(int index, const MatchHistoryData& match,
                                                       bool isBestScore) {
    constexpr const char* kStatusNames[] = {"Win", "Lose", "Disconnected", "DLWin"};
    const WinStatus status = StatusOf(match);
    // A disconnected match shows a dash for runs and points, whatever numbers it carries.
    const bool finished = status != WinStatus::Disconnected;
    _sNoTxt->SetText(std::to_string(index));
    _timeTxt->SetText(LocalTimeText(match.date));
    _opponentNameTxt->SetText(match.opponentUser.empty() ? "-" : match.opponentUser);
    _matchStatusTxt->SetText(kStatusNames[static_cast<int>(status)]);
    _runsScoredTxt->SetText(finished ? std::to_string(match.score) : "-");
    _pointsEarnedTxt->SetText(finished ? std::to_string(match.points) : "-");
    hightLightRank->SetActive(isBestScore);
}

void MatchHistoryPanel::GetMatchHistoryData(const std::string& potId) {
    SetActive(true);
    ClearRows(_fieldParent);
    // Hidden until the reply shows that the history really is empty.
    _noHistoryFound->SetActive(false);
    ZoomIn(popupPanel);
    ServerManager::Instance->GetMatchHistory(
        BusyUntil(WhileAlive(this, &MatchHistoryPanel::OnHistory)), potId);
}

void MatchHistoryPanel::OnHistory(const APIResponse& reply) {
    // A failure is no empty history.
    const auto read = reply.Error
                          ? std::nullopt
                          : json::TryRead<HistoryDetails>(Convert::TrimQuotes(reply.ResponseData),
                                                          json::Reading::Lenient);
    if (!read) return menu::ShowFailure(reply);
    const HistoryDetails& history = *read;
    // With bestOfMatch at 0 no date is picked and no row is marked.
    const auto best = history.BestDates(DataBankManager::Instance()->Pot().bestOfMatch);

    // Cleared again, because opening the panel twice before a reply arrives would otherwise list
    // the matches twice.
    ClearRows(_fieldParent);
    int index = 0;
    for (const MatchHistoryData& match : history.tournamentDetails)
        Instantiate(lineTemplate, _fieldParent)
            ->GetSingleMatchHistoryData(++index, match, best.contains(match.date));
    _noHistoryFound->SetActive(index == 0);
}

}  // namespace game
