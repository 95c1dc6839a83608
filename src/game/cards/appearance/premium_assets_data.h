/*
 * Keeps the textures of premium looks in two reflected lists, one keyed by player id and one by
 * team, with a lookup for each that lends out an entry without copying it.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/records/premium_players.h"

namespace game {

struct PremiumPlayerData {
    std::string playerID;
    Asset<Texture> jerseyAssetReference, faceAssetReference, hairAssetReference;

    REFLECT(PremiumPlayerData, playerID, jerseyAssetReference, faceAssetReference,
            hairAssetReference);
};

struct PremiumTeamProps {
    PremiumTeam premiumTeam{};
    Asset<Texture> helmetAssetReference, legpadAssetReference, glovesAssetReference;

    REFLECT(PremiumTeamProps, premiumTeam, helmetAssetReference, legpadAssetReference,
            glovesAssetReference);
};

/// The textures of the players and teams that have a look of their own.
class PremiumAssetsData : public Behaviour {
public:
    // Neither list is checked for duplicates: of two entries with the same key, the later is never
    // found.
    std::vector<PremiumPlayerData> premiumPlayerDatas;
    std::vector<PremiumTeamProps> premiumTeamProps;

    /// Null when there is none.
    const PremiumPlayerData* FindPlayer(std::string_view playerId) const;
    // Null for a team without an entry, so test the result before reading its textures.
    const PremiumTeamProps* FindProps(PremiumTeam team) const;

    REFLECT(PremiumAssetsData, premiumPlayerDatas, premiumTeamProps);
};

}  // namespace game
