/*
 * Answers the ceremony's questions from plain values, with no scene or stored state behind them.
 * The match format decides first; the career match type counts only when the format is the career
 * one. Fixed tables and lists hold the known cases, and whatever they lack falls to a default cup
 * or to a plain no.
 */
#include "game/presentation/cutscenes/ceremony_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/foundation/config/game_data.h"

namespace game::ceremony_rules {
namespace {

// Compares whole strings, case included, so a format written as "1" does not match "11".
bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> options) {
    return std::ranges::find(options, value) != options.end();
}

constexpr int kWorldCup = 8, kWorldT20 = 9, kAsiaCup = 11, kGwkLeague = 17, kNewWorldCup = 26;

/// The four league formats, each with its own cup.
constexpr std::array<std::pair<int, const char*>, 4> kLeagueCups{{{3, GameData::CUP_MPL},
                                                                  {4, GameData::CUP_CSL},
                                                                  {5, GameData::CUP_ICL},
                                                                  {6, GameData::CUP_SBL}}};

/// The finals of the career's three league stages, and their cups.
constexpr std::array<std::pair<std::string_view, const char*>, 3> kCareerLeagueFinals{
    {{"MPL_F", GameData::CUP_MPL}, {"CSL_F", GameData::CUP_CSL}, {"ICL_F", GameData::CUP_ICL}}};

// Kept apart from the league finals, which HasDressingRoom also looks through. No key is in both
// tables, so the order of the two searches in CupName does not change its answer.
constexpr std::array<std::pair<std::string_view, const char*>, 9> kCareerFinals{{
    {"WC_F", GameData::CUP_WC},
    {"WT20_F", GameData::CUP_WCT20},
    {"AC_F", GameData::CUP_CHAMPIONS_LEAGUE},
    {"ST_F", GameData::CUP_STREET},
    {"DT_F", GameData::CUP_SCHOOL},
    {"CT_F", GameData::CUP_CLUB},
    {"U19T_F", GameData::CUP_U19WC},
    {"NT_F", GameData::CUP_NATIONAL},
    {"TAT_F", GameData::CUP_KNOCKOUT},
}};

bool IsCareerLeagueFinal(std::string_view matchType) {
    return std::ranges::any_of(kCareerLeagueFinals,
                               [&](const auto& final) { return final.first == matchType; });
}

}  // namespace

// Format 4 gives CUP_CSL from the first table, whatever the match type. An unknown format gives
// CUP_SCHOOL, while a career match of an unknown type gets as far as the last line and gives
// CUP_KNOCKOUT.
std::string CupName(int matchFormat, std::string_view careerMatchType) {
    for (const auto& [format, cup] : kLeagueCups) {
        if (format == matchFormat) return cup;
    }
    switch (matchFormat) {
        case kWorldCup:
        case kNewWorldCup: return GameData::CUP_WC;
        case kWorldT20: return GameData::CUP_WCT20;
        case kAsiaCup: return GameData::CUP_ASIA;
        case kGwkLeague: return GameData::CUP_GWK;
        // Only a career match leaves the switch without an answer and goes on to the tables by
        // match type.
        case GameData::kFormatCareer: break;
        default: return GameData::CUP_SCHOOL;
    }
    for (const auto& [type, cup] : kCareerFinals) {
        if (type == careerMatchType) return cup;
    }
    for (const auto& [type, cup] : kCareerLeagueFinals) {
        if (type == careerMatchType) return cup;
    }
    return GameData::CUP_KNOCKOUT;
}

bool IsLiftPlayerTeamType(std::string_view teamType) {
    return IsOneOf(teamType, {"STREET", "SCHOOL", "CLUB"});
}

// A career match needs one of the two finals named here; outside a career the format alone is
// enough. The numbers are those of the constants above, as text.
bool HasBikeRide(int matchFormat, std::string_view careerMatchType) {
    if (matchFormat == GameData::kFormatCareer) return IsOneOf(careerMatchType, {"WT20_F", "WC_F"});
    return IsOneOf(std::to_string(matchFormat), {"8", "9", "11", "26"});
}

// Takes in the four league formats besides those of the bike ride and, in a career, the three
// league finals and "U19T_F" as well.
bool HasDressingRoom(int matchFormat, std::string_view careerMatchType) {
    if (matchFormat == GameData::kFormatCareer)
        return IsOneOf(careerMatchType, {"U19T_F", "WT20_F", "WC_F"}) ||
               IsCareerLeagueFinal(careerMatchType);
    return IsOneOf(std::to_string(matchFormat), {"3", "4", "5", "6", "8", "9", "11", "26"});
}

std::string ScoreLine(const Score::BatsmanScore& card) {
    return fmt::format("{}{}({})", card.runs, card.isOut ? "" : "*", card.balls);
}

float FadedInAlpha(float frameSeconds) {
    if (frameSeconds <= 0 || frameSeconds >= 1) return 1;
    // The steps are 0, f, 2f, ... and the last below 1 stays. The margin keeps a frame of an
    // exact fraction of a second from rounding up to a step more.
    constexpr float kMargin = 1e-4f;
    // With f = 0.25 this is ceil(3.9999) - 1 = 3 steps, an alpha of 0.75; with f = 0.3 it is
    // ceil(3.3332) - 1 = 3 steps, or 0.9.
    const float steps = std::ceil(1 / frameSeconds - kMargin) - 1;
    return steps * frameSeconds;
}

// The wins are copies, so adding this match leaves the caller's counts as they were. Stored wins
// of 1 and 1 with a user win become 2 and 1, the user's series; 1 and 0 with a loss become 1 and
// 1, and there is no winner.
std::optional<std::string> SeriesWinner(int userWins, int opponentWins, bool userWonThisMatch,
                                        const std::string& playerTeamId,
                                        const std::string& oppoTeamId) {
    (userWonThisMatch ? userWins : opponentWins) += 1;
    if (userWins == opponentWins) return std::nullopt;
    return userWins > opponentWins ? playerTeamId : oppoTeamId;
}

}  // namespace game::ceremony_rules
