/*
 * Looks a name up in the World Cup data and fills whichever optional parts are present.
 */
#include "game/offline_modes/world_cup/country_view.h"

#include "game/offline_modes/world_cup/tournament_controller.h"

namespace game {

REGISTER(CountryView);

void CountryView::Show(const std::string& country) {
    const CricketTeam* team = WorldCupData::Get().FindTeam(country);
    if (flag) flag->SetActive(team != nullptr);
    if (flag && team) flag->SetSprite(team->FlagsImg);
    if (label) label->SetText(team && shortName ? team->ShortName : country);
    // This compares the full name, not the short one shown, and needs the controller to exist.
    if (ownMark) ownMark->SetActive(country == TournamentController::Instance->userTeamName);
}

}  // namespace game
