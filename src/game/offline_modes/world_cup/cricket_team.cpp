/*
 * Completes a country's players after its data is read, and finds them again by the ids given
 * then.
 */
#include "game/offline_modes/world_cup/cricket_team.h"

#include "engine/render/sprite.h"

namespace game {
namespace {

const CricketPlayer* WithId(const std::vector<CricketPlayer>& players, std::string_view id) {
    const auto found = std::ranges::find(players, id, &CricketPlayer::orva_id);
    // The pointer leads into the team's own vector, so it holds only until that vector changes or
    // goes away.
    return found == players.end() ? nullptr : &*found;
}

void Complete(std::vector<CricketPlayer>& players, const std::string& country,
              const std::string& role) {
    int number = 0;
    for (CricketPlayer& player : players) {
        // Ids follow list order: with the short name "IND", the first batsman becomes
        // "IND-batsman-1". Reordering the list gives a player another id.
        player.orva_id = player._id = fmt::format("{}-{}-{}", country, role, ++number);
        player.playerRole = role;
        // The only grade whose boundary caps a World Cup match sets.
        player.playerType = "ROOKIE";
        player.playerGender = "Male";
        player.level = player.cardProperties.currentLevel = 1;
        player.UpdateSkills();
    }
}

}  // namespace

const CricketPlayer* CricketTeam::GetBatsmanWithOrvaId(std::string_view id) const {
    return WithId(Batsmen, id);
}

const CricketPlayer* CricketTeam::GetBowlerWithOrvaId(std::string_view id) const {
    return WithId(Bowlers, id);
}

void CricketTeam::AfterRead() {
    Complete(Batsmen, ShortName, "batsman");
    Complete(Bowlers, ShortName, "bowler");
}

}  // namespace game
