/*
 * Fills a scrolling list with a card for each stadium. Enabling the panel empties the list and
 * asks the server; the reply reaches OnPots, which builds the cards in the order of the reply's
 * list and then raises the tutorial cue for a first visit. Offline, the list stays empty.
 */
#include "game/tournaments/stadiums/game_modes_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/home/home_tutorial_cues.h"
#include "game/home/navigation/menu_actions.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/session/facade/server_manager.h"
#include "game/tournaments/pot_list.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/stadiums/match_card.h"

namespace game {

REGISTER(GameModesPanel);

void GameModesPanel::OnEnable() {
    ClearCards();
    if (!menu::IsOnline()) return;
    menu::ShowBusy(true);
    ServerManager::Instance->GetTournaments(WhileAlive(this, &GameModesPanel::OnPots));
}

void GameModesPanel::ClearCards() {
    for (const Ref<MatchCard>& card : std::exchange(gameModesLobbiesObjects, {}))
        DestroyNow(card->node);
}

void GameModesPanel::OnPots(const APIResponse& reply) {
    menu::ShowBusy(false);
    const std::optional<TournamentGroup> pots = StorePotList(reply);
    if (!pots) return menu::ShowFailure(reply);

    // OnEnable has cleared already, but a second reply with no enabling in between would otherwise
    // add its cards to those of the first.
    ClearCards();
    for (const Tournament& pot : pots->GetAllPlaystoreTournament()) {
        PreloadSponsorArt(pot);
        const size_t index = gameModesLobbiesObjects.size();
        const Ref<MatchCard> card = Instantiate(cardTemplate, gameModesScrollContent);
        card->node->name = pot._id;
        // The index is the number of cards built so far. With three looks, cards 0 to 2 take their
        // own and card 3 takes look 0; with no looks at all, at() throws.
        card->Initialize(pot, _matchCardDataList.at(index < _matchCardDataList.size() ? index : 0));
        gameModesLobbiesObjects.push_back(card);
    }
    ui::RebuildLayout(gameModesScrollContent);
    gameModeScrollRect->SetHorizontalPosition(0);
    TeachFirstVisit();
}

void GameModesPanel::TeachFirstVisit() {
    // An empty list leaves the checkpoint unset, so the lesson waits for a visit that has a card
    // to point at.
    if (IsSet(ConversionCheckPoint::WelcomeMainScreen) || gameModesLobbiesObjects.empty()) return;
    const Ref<MatchCard> first = gameModesLobbiesObjects.front();
    HomeTutorialCues::TournamentSelection.Raise(
        first->node, WhileAlive(first.Get(), &MatchCard::EnterButtonClicked));
    Set(ConversionCheckPoint::WelcomeMainScreen);
}

}  // namespace game
