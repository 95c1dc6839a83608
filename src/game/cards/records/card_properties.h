#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// What the server knows of one owned card.
struct CardProperties {
    int currentLevel = 0;  ///< 0 stands for the first level of the card's grade.
    int currentCardsForNextLevel = 0;
    std::string jersey, shot;
    int year = 0;
    /// A shot card's bonus by pitch, such as "green-10". Absent is not the same as empty.
    std::optional<std::vector<std::string>> pitch;
    std::string category, pod_color, shot_name, vek_player, voice_line, nationality, emitter_color;
    int shot_direction = 0;
    std::string bowler_meta_names, fielding_animation, fielding_positions;

    REFLECT(CardProperties, currentLevel, currentCardsForNextLevel, jersey, shot, year, pitch,
            category, pod_color, shot_name, vek_player, voice_line, nationality, emitter_color,
            shot_direction, bowler_meta_names, fielding_animation, fielding_positions);
};

/// Copies of a card that the user has, and that its next level takes.
struct UpgradableCards {
    int user_owned = 0, total_needed = 0;

    REFLECT(UpgradableCards, user_owned, total_needed);
};

}  // namespace game
