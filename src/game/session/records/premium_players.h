#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/model_file.h"
#include "engine/core/reflection.h"
#include "game/prelude.h"

namespace game {

/// The franchises that have a kit of their own.
enum class PremiumTeam {
    Banglore,
    Chennai,
    Delhi,
    Gujarat,
    Hyderabad,
    Kolkata,
    Lucknow,
    Mumbai,
    Punjab,
    Rajasthan
};

/// A player with a head of their own; set in a scene, not sent by the server.
struct Premium_Players {
    std::string playerId;
    Asset<ModelFile> playerSkull;
    game::PremiumTeam PremiumTeam = {};

    REFLECT(Premium_Players, playerId, playerSkull, PremiumTeam);
};

}  // namespace game
