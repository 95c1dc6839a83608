#include "game/presentation/staging/staged_balls.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/enums.h"
#include "engine/scene/objects.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/match/director/match_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament.h"

namespace game::staging {

void Aim(const std::string& target) {
    const Ref<Node> mark = FindNode(target);
    if (!mark) throw std::runtime_error("the ground has no pitch target " + target);
    for (const BowlingType type : enums::Values<BowlingType>()) {
        Bowling& bowling = *MatchManager::Instance->bowlingController->BowlingOf(type);
        bowling.overrideBowlingPitchPoint = true;
        bowling.forcePitchTarget = mark->Get<PitchTarget>();
    }
}

void RigOdds(int outcome) {
    Tournament pot = DataBankManager::Instance()->Pot();
    PlayerOutputMatrix& odds = pot.pot_output_matrix_data;
    for (auto* rows : {&odds.strokeOutputData, &odds.loftOutputData}) {
        for (OutputValueMatrix& row : *rows) row.probabilityMatrix = {{outcome, 100}};
    }
    constexpr BoundaryCapping kPlenty{100, 100, 100, 100};
    odds.four = odds.six = kPlenty;
    odds.fast = odds.medium = odds.spin = {kPlenty, kPlenty};
    // Percent and more: a catch that is on is held.
    odds.fieldingNftCatchProb = {200, 200, 200, 200};
    DataBankManager::Instance()->EncryptSessionTournamentData(pot);
}

int BallsClosed() {
    const std::string& summary = MatchManager::Instance->contentData;
    return static_cast<int>(std::ranges::count(summary.substr(0, summary.find('_')), '/'));
}

}  // namespace game::staging
