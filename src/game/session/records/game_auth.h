#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "game/prelude.h"

namespace game {

/// The ticket of one match.
struct GameAuth {
    std::string game_id;
    std::string game_key;
    std::string roomCode;

    /// For the log: never shows the key.
    std::string ToString() const { return "game_id: " + game_id; }

    REFLECT(GameAuth, game_id, game_key, roomCode);
};

}  // namespace game
