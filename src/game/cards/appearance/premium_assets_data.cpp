/*
 * Linear searches by key over the component's two lists. The first match wins, and the pointer
 * returned leads into the list itself, so changing that list can leave it dangling.
 */
#include "game/cards/appearance/premium_assets_data.h"

namespace game {

REGISTER(PremiumAssetsData);

const PremiumPlayerData* PremiumAssetsData::FindPlayer(std::string_view playerId) const {
    const auto found =
        std::ranges::find(premiumPlayerDatas, playerId, &PremiumPlayerData::playerID);
    return found == premiumPlayerDatas.end() ? nullptr : &*found;
}

const PremiumTeamProps* PremiumAssetsData::FindProps(PremiumTeam team) const {
    const auto found = std::ranges::find(premiumTeamProps, team, &PremiumTeamProps::premiumTeam);
    return found == premiumTeamProps.end() ? nullptr : &*found;
}

}  // namespace game
