#pragma once

#include <vector>

#include "game/cards/records/card.h"

namespace game {

enum class CharType { Male, Female };

/// The master card of one cricketer.
struct PlayerCard : Card {
    int battingorder = 0;
    std::string country;
    std::string captain, wicketkeeper;       ///< "Yes" or "No".
    std::string battingstyle, bowlingstyle;  ///< "Left" or "Right", in any case.
    int battingskill = 0, bowlingskill = 0;  ///< Above 0 makes the card a batsman, or a bowler.
    std::string bowlingtype, bowlingidentity;
    /// Each is "min/max": the skill at the grade's first level and at the last.
    std::string bt_perf_spin, bt_perf_slow, bt_perf_med, bt_perf_fast, bt_perf_swing;
    std::string bow_tech_spin, bow_tech_slow, bow_tech_med, bow_tech_fast, bow_tech_swing;
    std::string hairstyle_id, haircolor, facehair_id, faceid;
    std::string jerseyname, jerseynum, jersey;
    int matches_played = 0, matches_won = 0, total_runs = 0, high_score = 0;
    int fours = 0, sixers = 0, fifties = 0, hundreds = 0;
    float avg_strike_rate = 0;
    int mom_awards = 0, mos_awards = 0;
    CharType char_type = CharType::Male;

    REFLECT_DERIVED(PlayerCard, Card, battingorder, country, captain, wicketkeeper, battingstyle,
                    bowlingstyle, battingskill, bowlingskill, bowlingtype, bowlingidentity,
                    bt_perf_spin, bt_perf_slow, bt_perf_med, bt_perf_fast, bt_perf_swing,
                    bow_tech_spin, bow_tech_slow, bow_tech_med, bow_tech_fast, bow_tech_swing,
                    hairstyle_id, haircolor, facehair_id, faceid, jerseyname, jerseynum, jersey,
                    matches_played, matches_won, total_runs, high_score, fours, sixers, fifties,
                    hundreds, avg_strike_rate, mom_awards, mos_awards, char_type);
};

struct PlayerCardPack {
    std::vector<PlayerCard> playerCards;

    REFLECT(PlayerCardPack, playerCards);
};

/// The ten skills of an owned card at its level.
struct PlayerCurrentSkill {
    float bt_perf_spin = 0, bt_perf_slow = 0, bt_perf_med = 0, bt_perf_fast = 0, bt_perf_swing = 0;
    float bow_tech_spin = 0, bow_tech_slow = 0, bow_tech_med = 0, bow_tech_fast = 0,
          bow_tech_swing = 0;

    REFLECT(PlayerCurrentSkill, bt_perf_spin, bt_perf_slow, bt_perf_med, bt_perf_fast,
            bt_perf_swing, bow_tech_spin, bow_tech_slow, bow_tech_med, bow_tech_fast,
            bow_tech_swing);
};

}  // namespace game
