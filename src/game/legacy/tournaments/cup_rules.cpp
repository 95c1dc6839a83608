#include "game/legacy/tournaments/cup_rules.h"

#include <algorithm>
#include <array>

#include "game/foundation/config/game_data.h"

namespace game {

namespace {

/// The Asian Cup is played by the one-day sides of Asia, not by every one-day side.
constexpr std::array<std::string_view, 8> kAsianSides{"AFG", "BAN", "HK", "IND",
                                                      "NEP", "PAK", "SL", "UAE"};

}  // namespace

const CupRules* CupRules::Find(int format) {
    using G = GameData;
    // The list's cups that can be unlocked, by match format: the four regional leagues, the two
    // world cups, the Asian Cup and the Gorsewick league. Made at the first call, since the team
    // type lists are statics of another file.
    static const std::array kCups{
        CupRules{3, G::MPLMatchTeamTypes, G::IPL_OVERS, G::IPL_DIFFICULTIES},
        CupRules{4, G::CSLMatchTeamTypes, G::LEAGUE_OVERS, G::LEAGUE_DIFFICULTIES},
        CupRules{5, G::ICLMatchTeamTypes, G::LEAGUE_OVERS, G::LEAGUE_DIFFICULTIES},
        CupRules{6, G::SBLMatchTeamTypes, G::LEAGUE_OVERS, G::LEAGUE_DIFFICULTIES},
        CupRules{8, G::WORLD_CUP_50MatchTeamTypes, G::WORLD_CUP_50_OVERS,
                 G::WORLD_CUP_50_DIFFICULTIES},
        CupRules{9, G::WORLD_CUP_20MatchTeamTypes, G::WORLD_CUP_20_OVERS,
                 G::WORLD_CUP_20_DIFFICULTIES},
        CupRules{11, G::ASIA_CUPMatchTeamTypes, G::ASIA_CUP_OVERS, G::ASIA_CUP_DIFFICULTIES,
                 kAsianSides},
        CupRules{17, G::GWKMatchTeamTypes, G::GWK_OVERS, G::GWK_DIFFICULTIES},
    };
    const auto cup = std::ranges::find(kCups, format, &CupRules::format);
    return cup == kCups.end() ? nullptr : &*cup;
}

}  // namespace game
