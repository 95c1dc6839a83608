/*
 * Answers the toss scenes' questions from plain values, without state: where a costume lies, who
 * wins, which face shows and which formats get special treatment. The costume functions take a
 * flag that switches between two sets of known team types, and an empty string reports an unknown
 * one.
 */
#include "game/presentation/toss_and_intro/toss_rules.h"

#include <array>

#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"

namespace game::toss_rules {
namespace {

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> options) {
    return std::ranges::find(options, value) != options.end();
}

// A draw of 8 lies between the limits and loses with either call. Over 0 to 9, heads wins eight
// times in ten and tails once.
constexpr int kHeadsWinsUpTo = 7, kTailsWinsFrom = 9;

}  // namespace

std::string CostumesDirectory(std::string_view teamType, bool older) {
    const std::string folder = GameData::DIR_COSTUMES;
    if (older) {
        if (teamType == "ODI") return folder + GameData::DIR_ODI;
        if (teamType == "TEST") return folder + GameData::DIR_TEST;
        if (teamType == "GWK") return folder + GameData::DIR_GWK;
        return "";
    }
    // These two types share the ODI folder and are settled before the lookup, so they don't depend
    // on being listed in TeamTypes.
    if (IsOneOf(teamType, {"U19", "TEAMA"})) return folder + GameData::DIR_ODI;
    if (!GameData::TeamTypes.contains(std::string(teamType))) return "";
    // The folder is the type in lower case: a listed "STATE" gives "state/" below the costume
    // folder.
    return folder + text::Lower(teamType) + "/";
}

std::string CostumeType(std::string_view teamType, bool older) {
    if (older) {
        if (teamType == "TEST") return GameData::COSTUME;
        return IsOneOf(teamType, {"ODI", "GWK"}) ? GameData::COSTUME_R : "";
    }
    if (IsOneOf(teamType, {"TEST", "STREET", "SCHOOL", "CLUB", "STATE"})) return GameData::COSTUME;
    return GameData::TeamTypes.contains(std::string(teamType)) ? GameData::COSTUME_R : "";
}

bool UserWinsToss(bool calledHeads, int draw) {
    return calledHeads ? draw <= kHeadsWinsUpTo : draw >= kTailsWinsFrom;
}

bool ShowsHeads(bool calledHeads, bool userWon) {
    // Heads called and lost is unequal, so tails shows; tails called and lost is equal, so heads
    // shows.
    return calledHeads == userWon;
}

bool KeepsTossShown(int matchFormat) {
    // The number is turned into text only to reuse IsOneOf, which compares strings.
    return IsOneOf(std::to_string(matchFormat), {"15", "16", "21", "24"});
}

bool IsPlayingXIIntroNeeded(int matchFormat) {
    return !KeepsTossShown(matchFormat);
}

bool IsNationalAnthemMatch(int matchFormat, std::string_view playerTeamType,
                           std::string_view opponentTeamType) {
    constexpr std::array kAnthemFormats{1, 8, 9, 11, 26};
    // Both sides must be of type "ODI" as well; a listed format alone is not enough.
    return std::ranges::find(kAnthemFormats, matchFormat) != kAnthemFormats.end() &&
           playerTeamType == "ODI" && opponentTeamType == "ODI";
}

}  // namespace game::toss_rules
