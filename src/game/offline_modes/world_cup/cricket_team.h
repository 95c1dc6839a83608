#pragma once

#include "engine/assets/asset.h"
#include "game/offline_modes/world_cup/cricket_player.h"

namespace engine {
struct Sprite;
}

namespace game {

/// A country of the World Cup, with its pictures.
struct CricketTeam {
    /// A key of `GameData::MYCAREER_COUNTRY_NAMES`.
    std::string teamName;
    std::string ShortName;
    Asset<Sprite> FlagsImg, playerImg, cardBgSprite;
    /// The first of each opens a simulated innings.
    std::vector<CricketPlayer> Batsmen, Bowlers;

    /// Null when there is none.
    const CricketPlayer* GetBatsmanWithOrvaId(std::string_view id) const;
    const CricketPlayer* GetBowlerWithOrvaId(std::string_view id) const;
    /// Gives each player an id and the fields that all of them share.
    void AfterRead();

    REFLECT(CricketTeam, teamName, ShortName, FlagsImg, playerImg, cardBgSprite, Batsmen, Bowlers);
};

}  // namespace game
