#include "game/presentation/staging/staged_balls.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/enums.h"
#include "engine/scene/objects.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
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

float ClearOfTheOutfield(float angle) {
    // How far from the angle asked for the stroke may go, in steps of a few degrees; and the step
    // in which the bat's fan round each of those is looked along, a degree of the rope being
    // about 12 units, where a fielder reaches 350.
    constexpr float kFurthest = 90, kStep = 5, kFanStep = 1;
    const FieldingManager& fielding = *FieldingManager::_instance;
    const BattingController& batting = *MatchManager::Instance->battingController;
    const StrikeController& strikes = *batting.strikeController;
    // The bat sends the ball anywhere in its fan, which is as wide as the side's bat makes it:
    // a fan taken as narrower let a four turn into a fielder's reach.
    const float halfFan = batting.battingJoystickController->Spread() / 2;
    const int fanSteps = std::max(1, static_cast<int>(std::ceil(2 * halfFan / kFanStep)));
    const auto cutOff = [&](float towards) {
        return std::ranges::any_of(
            strikes.PathEnds(BallpathType::Four, BallShotType::Stroke, towards),
            [&fielding](Vec3 end) { return bool(fielding.GetNearestOutFielderInAngle(end)); });
    };
    const auto clear = [&](float towards) {
        for (int step = 0; step <= fanSteps; ++step) {
            const float across = static_cast<float>(step) / static_cast<float>(fanSteps);
            if (cutOff(towards - halfFan + 2 * halfFan * across)) return false;
        }
        return true;
    };
    for (float turn = 0; turn <= kFurthest; turn += kStep) {
        for (const float towards : {angle + turn, angle - turn}) {
            if (clear(towards)) return towards;
        }
    }
    return angle;
}

int BallsClosed() {
    const std::string& summary = MatchManager::Instance->contentData;
    return static_cast<int>(std::ranges::count(summary.substr(0, summary.find('_')), '/'));
}

}  // namespace game::staging
