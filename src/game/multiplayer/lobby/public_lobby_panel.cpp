/*
 * Fetches the battles, makes a card for each one it keeps and shows the details of the selected
 * one. The reply to OnEnable's request goes to BuildCards, which fills allTournament, and
 * RefreshPage sets the index into it that OnJoinButtonClicked uses. That index and the session's
 * pot are separate and can point to different battles, so joining saves the selected battle as the
 * pot before the check starts.
 */
#include "game/multiplayer/lobby/public_lobby_panel.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "game/home/navigation/menu_actions.h"
#include "game/multiplayer/lobby/one_vs_one_tour_card.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/pot_list.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/prizes/prize_lines.h"

namespace game {

constexpr double kDetailMinutesBeforeStart = 5;

REGISTER(PublicLobbyPanel);

void PublicLobbyPanel::OnEnable() {
    noTournamentObject->SetActive(false);
    ServerManager& server = *ServerManager::Instance;
    if (!server.Check_IsInternetAvailable()) return;
    server.ShowStumpLoadingPanel(true);
    server.GetTournaments([self = Ref(this)](const APIResponse& reply) {
        // Stands before the returns below, so that the loading panel goes away even if this panel
        // is gone or the fetch has failed.
        ServerManager::Instance->ShowStumpLoadingPanel(false);
        // On another panel, the session's pot has been chosen already.
        if (!self || !self->IsRunning()) return;
        // A list that could not be fetched is no empty one.
        const auto pots = StorePotList(reply);
        if (!pots) return menu::ShowFailure(reply);
        self->BuildCards(pots->GetAllOneVsOneTournament());
    });
}

void PublicLobbyPanel::BuildCards(std::vector<Tournament> battles) {
    for (const Ref<Node>& card : contentTransform->node->Children()) DestroyNow(card);
    // Runs before the filter, so it also covers battles that will get no card.
    std::ranges::for_each(battles, PreloadSponsorArt);
    std::erase_if(battles,
                  [](const Tournament& battle) { return battle.tournamentGroupType != "vrd"; });
    allTournament = std::move(battles);
    for (const Tournament& battle : allTournament) {
        const bool isPrivate = battle.IsPrivateDuel();
        Instantiate(isPrivate ? privateCardPrefab : publicCardPrefab, contentTransform)
            ->Initialize(battle);
    }
    contentTransform->SetAnchoredPosition({});
    noTournamentObject->SetActive(allTournament.empty());
    detailInfoTab->SetActive(false);
    if (allTournament.empty()) return;

    // The pot and the page may differ from here on. With a private duel A followed by a public
    // battle B, the pot is A while the page shows B.
    Choose(allTournament.front()._id);
    const auto open = std::ranges::find_if_not(allTournament, &Tournament::IsPrivateDuel);
    if (open != allTournament.end()) RefreshPage(open->_id);
}

bool PublicLobbyPanel::Choose(const std::string& tournamentId) {
    if (IsEntering()) return false;
    DataBankManager::Instance()->EncryptSessionTournamentData(tournamentId);
    return true;
}

void PublicLobbyPanel::RefreshPage(const std::string& clickedTourId) {
    if (allTournament.empty()) return entryButton->SetActive(false);
    const auto found = std::ranges::find(allTournament, clickedTourId, &Tournament::_id);
    // The list is not empty at this point, so 0 is a valid index when the id is not found.
    CurrentSelectedTournamentIndex =
        found == allTournament.end() ? 0 : found - allTournament.begin();
    const Tournament& battle = allTournament[CurrentSelectedTournamentIndex];

    ShowJoinButton(battle);
    // Hidden only for an upcoming battle that is not yet ongoing and is more than five minutes
    // from its start: at 30 minutes it is hidden, at 5 it is shown.
    detailInfoTab->SetActive(battle.is_ongoing == 1 || battle.is_upcoming != 1 ||
                             battle.GetStartTimeTotalMinutes() <= kDetailMinutesBeforeStart);
    battleNameText->SetText(battle.name);
    // In tokens, as the top bar counts them and the server takes and pays them.
    entryFeesText->SetText(PointsText(battle.paidAmount));
    rewardText->SetText(PointsText(battle.GetRewardAmount()));
}

void PublicLobbyPanel::ShowJoinButton(const Tournament& battle) {
    // Ongoing wins when both flags are 1. A battle with none of the three flags set gets no button
    // at all.
    const bool isUpcoming = battle.is_ongoing != 1 && battle.is_upcoming == 1;
    entryButton->SetActive(battle.is_ongoing == 1 || isUpcoming || battle.is_completed == 1);
    entryButton->SetInteractable(!isUpcoming);
    entryButton->node->Get<ui::Image>()->SetSprite(isUpcoming ? spr_Disable : spr_Entry);
    JoinButtonText->SetText(battle.is_ongoing == 1 ? "JOIN" : isUpcoming ? "UPCOMING" : "VIEW");
    JoinButtonText->SetColor(isUpcoming ? kWhite : kBlack);
}

void PublicLobbyPanel::JoinTournament(const std::string& clickedTourId) {
    // Must come first: it selects the battle that the next call enters, and it sets whether the
    // button can be pressed, which would undo the lock if it came later.
    RefreshPage(clickedTourId);
    OnJoinButtonClicked();
}

void PublicLobbyPanel::OnJoinButtonClicked() {
    // BeginEntry is tested last because it locks the button when it succeeds. With an empty list
    // nothing would follow to unlock it.
    if (allTournament.empty() || !BeginEntry()) return;
    // Before the check, so that the wallet is held against this battle's stake.
    Choose(allTournament[CurrentSelectedTournamentIndex]._id);
    CheckEntry();
}

}  // namespace game
