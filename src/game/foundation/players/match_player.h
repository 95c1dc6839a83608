#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/cards/records/player_card.h"

namespace engine {
struct Sprite;
}

namespace game {

/// One cricketer of a match, also known as `XMLGamePlayers::Player`. Passed by value.
struct MatchPlayer {
    int id = 0;
    int battingOrder = 0;  ///< From 1.
    std::string country, name;
    std::string unique_id;  ///< Of the master card.
    bool isCaptain = false, isWicketKeeper = false;
    std::string battingStyle, bowlingStyle;
    float battingSkill = 0, bowlingSkill = 0;
    std::string bowlingType, faceId, jerseyName;
    int jerseyNum = 0;
    std::string jersey;
    CharType char_type = CharType::Male;
    Asset<Sprite> skillSprite;  ///< The icon of his role.
    int matches_played = 0, matches_won = 0, total_runs = 0, high_score = 0;
    int fours = 0, sixers = 0, fifties = 0, hundreds = 0;
    float avg_strike_rate = 0;
    int mom_awards = 0;
    std::string teamType, teamId;
    bool unlocked = false;
    /// The card's skills at its level.
    float bat_Spin = 0, bat_Slow = 0, bat_Medium = 0, bat_Fast = 0, bat_Swing = 0;
    float bow_Spin = 0, bow_Slow = 0, bow_Medium = 0, bow_Fast = 0, bow_Swing = 0;
    int levelNo = 0;
    int gradeVal = 0;  ///< A `CardLevel` number.
    std::string skinToneCountry, faceHair_ID, hairStyle_ID, hairColor_ID;

    /// A copy, levelled if the pot is a normalised one.
    MatchPlayer Normalize() const;
    bool operator==(const MatchPlayer&) const = default;
};

/// A line-up that several hold at once. Never null.
using PlayerList = std::shared_ptr<std::vector<MatchPlayer>>;

inline PlayerList MakePlayerList(std::vector<MatchPlayer> players = {}) {
    return std::make_shared<std::vector<MatchPlayer>>(std::move(players));
}

/// One side, also known as `XMLGamePlayers::Team`. All copies of it share one list of players.
struct MatchTeam {
    std::string id, name, country, teamType;
    Asset<Sprite> flag;
    int battingRank = 0, bowlingRank = 0;
    PlayerList players = MakePlayerList();
};

}  // namespace game
