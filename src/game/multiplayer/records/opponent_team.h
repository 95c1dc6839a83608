#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// One card of the opponent, whether a person or a bot.
struct OppoFinalTeam_FYRLive {
    std::string orva_Id, orva_Name, orva_AssetUrl, jersey;
    std::string PlayerId;  ///< The master card's `id`.
    std::string PlayerLevel;

    REFLECT(OppoFinalTeam_FYRLive, orva_Id, orva_Name, orva_AssetUrl, jersey, PlayerId,
            PlayerLevel);
};

struct OppoTeamForLevelOver_NFT {
    std::vector<OppoFinalTeam_FYRLive> _oppoFinalTeam;

    REFLECT(OppoTeamForLevelOver_NFT, _oppoFinalTeam);
};

struct OppoTeam_FYRLive {
    std::string TeamType, Player1, Player2, Player3, Player4, Player5, Player6, Player7, Player8,
        Player9, Player10, Player11;

    REFLECT(OppoTeam_FYRLive, TeamType, Player1, Player2, Player3, Player4, Player5, Player6,
            Player7, Player8, Player9, Player10, Player11);
};

/// The text asset "AiTeams".
struct OppoTeamData {
    std::vector<OppoTeam_FYRLive> oppoteamdata;

    REFLECT(OppoTeamData, oppoteamdata);
};

}  // namespace game
