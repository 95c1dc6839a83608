/*
 * Runs the free season's leaderboard panel: enabling it blanks the board, asks the server for the
 * season and for the player's own standing, and fills in each answer as it comes. The season on
 * show is kept in _leaderboardInfo, which the countdown, the prize list and the own-row check read
 * later, so it has to be stored before they run. The previous season opens in a tab with its own
 * list and leaves that record alone. Failures go through SayFailure, which also marks a failed
 * previous season so that its tab stays closed.
 */
#include "game/tournaments/leaderboards/nvrd_tournament_leaderboard.h"

#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/util/utils.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"

namespace game {

REGISTER(PriceListNvrdDetails);
REGISTER(NVRDTournamentLeaderboard);

void PriceListNvrdDetails::Show(const Prices& prize) {
    // A `to` of 0 means a single rank: from 1 and to 0 gives "RANK 1", while from 4 and to 10
    // gives "RANK 4-10".
    RankDetail->SetText(prize.to == 0 ? fmt::format("RANK {}", prize.from)
                                      : fmt::format("RANK {}-{}", prize.from, prize.to));
    PriceAmnt->SetText(fmt::format("<sprite=3>{}", prize.coins));
}

void NVRDTournamentLeaderboard::OnEnable() {
    ShowSeason({});
    // Showing an empty season has just switched this text on; it is hidden again because no answer
    // has come yet.
    noLeaderboardText->SetActive(false);
    StartRoutine(LoadSeason());
    OnPopupOpen();
}

void NVRDTournamentLeaderboard::OnPopupOpen() {
    ZoomIn(node);
}

Routine NVRDTournamentLeaderboard::LoadSeason() {
    Pending<std::optional<NvrdLeaderBoardUserData>> place;
    Pending<std::optional<LeaderboardInfo>> season;
    // Both requests go out before either is awaited, so neither waits for the other.
    ServerManager::Instance->GetNvrdUserData(place);
    ServerManager::Instance->GetLeaderboardDataForNvrd(BusyUntil(season), SayFailure(false));
    // A season that could not be fetched is not an empty one: the board keeps what it showed,
    // and the player is told.
    if (const auto board = co_await season) ShowSeason(*board);
    // Awaited last, because ShowSeason hides the own row and stores the rows that ShowOwnRow
    // compares the position with.
    if (const auto stats = co_await place) ShowOwnRow(*stats);
}

void NVRDTournamentLeaderboard::ShowSeason(const LeaderboardInfo& season) {
    _leaderboardInfo = season;
    UserDetails->SetActive(false);
    // One child is kept to spare the own row, which is only hidden.
    ClearRows(rowParent, 1);
    AddRows(season.top_10, rowParent);
    ShowPodium(season.top_10);
    noLeaderboardText->SetActive(season.top_10.empty());
    StartRoutine(RefreshTimer());
}

// Ranks follow the order of the rows, starting at 1. The highlight can only be taken away here:
// with three podium places, a highlighted row at rank 2 loses it and one at rank 4 keeps it.
void NVRDTournamentLeaderboard::AddRows(const Rows& rows, const Ref<Node>& parent) {
    int rank = 0;
    for (const LeaderboardPlayerInfo& row : rows) {
        auto details = PlayerLeaderboardDetails::Of(row, ++rank);
        details.TotalPoints = std::to_string(row.qmCoins);
        // The first three keep their medals' colours.
        details.shouldHighlight &= rank > std::ssize(podium);
        Instantiate(rowTemplate, parent)->AssignNvrdPlayerData(details);
    }
}

void NVRDTournamentLeaderboard::ShowPodium(const Rows& rows) {
    for (size_t i = 0; i < podium.size(); ++i) {
        // With two rows and three places, the last place is not taken: it gets dashes and no
        // picture, and rows[2] is not read.
        const bool taken = i < rows.size();
        podium[i].name->SetText(taken ? text::Upper(rows[i].user_id.nickName) : "-");
        podium[i].prize->SetText(taken ? rows[i].coins : "-");
        podium[i].picture->SetActive(taken);
        if (taken)
            podium[i].picture->SetSprite(BoardAvatar(rows[i].user_id.selectedAvatarProfilePic));
    }
}

void NVRDTournamentLeaderboard::ShowOwnRow(const NvrdLeaderBoardUserData& stats) {
    const UserPointsNvrd& own = stats.userPoints;
    // Position 57 of 100 rows is already on the board, 101 is not. A position of 0 counts as
    // unlisted, so that player still gets the own row.
    const bool listed =
        stats.userPosition > 0 && stats.userPosition <= std::ssize(_leaderboardInfo.top_10);
    if (own.user_id._id.empty() || listed) return;
    UserDetails->AssignNvrdPlayerData(
        {.Spr_Profile = BoardAvatar(own.user_id.selectedAvatarProfilePic),
         .Name = own.user_id.nickName,
         .TotalPoints = std::to_string(own.qmCoins),
         .shouldHighlight = true,
         .coins = std::to_string(own.coins),
         .rank = stats.userPosition});
}

// An end date that does not parse hides the label's parent and finishes at once. Otherwise `end`
// stays set, so the loop ticks each second until the routine is stopped from outside.
Routine NVRDTournamentLeaderboard::RefreshTimer() {
    const auto end = DateTime::Parse(_leaderboardInfo.leaderboard_details.end_date_time);
    timerText->node->Parent()->SetActive(end.has_value());
    while (end) {
        timerText->SetText(Utils::FormatTime(*end - DataBankManager::Instance()->GetServerTime()));
        co_await RealSeconds(1);
    }
}

void NVRDTournamentLeaderboard::OnClick_PreviousLeaderboard() {
    // Unrecorded: the event of a previous period is that of the tradeable board's tab.
    if (!menu::IsOnline()) return;
    ORVA_SoundManager::Play_ButtonClick();
    // BusyUntil is the outer wrapper, so the busy indicator goes off even when WhileAlive drops
    // the answer for a board that is gone.
    ServerManager::Instance->GetLeaderboardDataForNvrdPrevious(
        BusyUntil(WhileAlive(this, &NVRDTournamentLeaderboard::ShowPreviousSeason)),
        SayFailure(true));
}

ReplyCallback NVRDTournamentLeaderboard::SayFailure(bool ofPreviousSeason) {
    return WhileAlive(this, [this, ofPreviousSeason](const APIResponse& reply) {
        previousSeasonFailed = ofPreviousSeason;
        menu::ShowFailure(reply);
    });
}

void NVRDTournamentLeaderboard::ShowPreviousSeason(const std::optional<LeaderboardInfo>& season) {
    // A season before that could not be fetched opens no empty table.
    if (std::exchange(previousSeasonFailed, false)) return;
    PreviousLeaderBoardTab->SetActive(true);
    ClearRows(previousRowParent);
    if (season) AddRows(season->top_10, previousRowParent);
    // This list has no own row, so its child count is the number of season rows. An answer without
    // a season shows neither rows nor this text.
    _noleaderBoardPrevious->SetActive(season && previousRowParent->ChildCount() == 0);
}

void NVRDTournamentLeaderboard::OnPreviousTabClose() {
    ORVA_SoundManager::Play_PopupClose();
    PreviousLeaderBoardTab->SetActive(false);
}

void NVRDTournamentLeaderboard::OnPriceButtonClicked() {
    ORVA_SoundManager::Play_PopupOpen();
    PricePopUp->SetActive(true);
    // The list is rebuilt from the stored season at each opening, so reopening does not double its
    // lines.
    ClearRows(PriceListParent);
    for (const Prices& prize : _leaderboardInfo.leaderboard_details.prices)
        Instantiate(priceTemplate, PriceListParent)->Show(prize);
}

void NVRDTournamentLeaderboard::PricePopupClose() {
    ORVA_SoundManager::Play_PopupClose();
    PricePopUp->SetActive(false);
}

void NVRDTournamentLeaderboard::ExpandButtonClicked() {
    TournamentUIManager::Instance->OnClick_Back_At_Top();
}

}  // namespace game
