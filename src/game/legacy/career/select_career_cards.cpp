/*
 * Fills one card and one figure for each career set on the scene. Start picks the career format,
 * loads the teams and hides spare cards; Fill then finds the career's player in his squad, writes
 * the card and passes a text record to the handler that dresses the figure.
 */
#include "game/legacy/career/select_career_cards.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/legacy/career/select_career_ui.h"
#include "game/legacy/career/select_career_ui_handler.h"
#include "game/legacy/squad/squad_rules.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(SelectCareerCards);

// The handler splits this text again to find the kit, so the order and the separators must match
// its reading. Season S1, team type ODI, team 7 and position Opener end the record as
// "S1:ODI-7:Opener".
std::string SelectCareerCards::Record(int id, const MatchPlayer& player, const Career& career) {
    return fmt::format("{};{};{};{};{};{}:{}-{}:{}", id, player.name, career.age, career.rank,
                       SquadRules::RoleOf(player), career.season, career.teamType, career.teamId,
                       career.position);
}

void SelectCareerCards::Start() {
    // The careers' own database.
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatCareer);
    xmlGamePlayers->GetTeamsList();
    // The shorter list decides: with 5 cards and 3 careers, 2 cards are hidden, and careers beyond
    // the last card are left out.
    const size_t shown = std::min(cards.size(), careers.size());
    for (size_t index = 0; index < cards.size(); ++index) cards[index]->SetActive(index < shown);
    for (size_t index = 0; index < shown; ++index) Fill(static_cast<int>(index), careers[index]);
}

void SelectCareerCards::Fill(int index, const Career& career) {
    const PlayerList squad =
        xmlGamePlayers->LoadTeamSquadFromTeamType(career.teamType, career.teamId);
    const auto player = std::ranges::find(*squad, career.playerId, &MatchPlayer::id);
    // The card keeps the texts its scene gave it, its figure is not dressed, and the other careers
    // are still filled.
    if (player == squad->end()) {
        return log::Error("The career database has no player {} of {} {}", career.playerId,
                          career.teamType, career.teamId);
    }
    SelectCareerUI& card = *cards.at(index);
    card.careerid->SetText(fmt::format("CAREER {}", index + 1));
    card.nameOfplayer->SetText(player->name);
    card.age->SetText(fmt::format("AGE {}", career.age));
    card.rank->SetText(fmt::format("RANK {}", career.rank));
    card.role->SetText(SquadRules::RoleOf(*player));
    card.position->SetText(career.position);
    card.conutryFlag->SetSprite(XMLGamePlayers::GetTeamFlag(career.teamType, career.teamId));
    card.obj_Retired->SetActive(career.retired);
    // Turned off first, because SetLockDetails can only turn the lock on.
    card.lockObject->SetActive(false);
    // Cards and figures count from 0, but the title and the record from 1: index 0 is career 1.
    handler->SetFaceID(index, Record(index + 1, *player, career));
    handler->SetStageFace(index, career.stage, career.faceVersion);
    if (career.locked)
        card.SetLockDetails(index + 1, career.unlockPrice, career.lockDescription, true);
}

void SelectCareerCards::OnBack() {
    MiscManager::PlayButtonClickSound();
    scenes::Load(scene_names::kLoadingHome);
}

}  // namespace game
