// The over that a stage bowls before a scene that shows balls again: the replays want a ball
// recorded, the hawk-eye the over's six deliveries and the wagon wheel its boundaries.

#include <algorithm>
#include <optional>

#include "engine/core/enums.h"
#include "engine/scene/objects.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batting_enums.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/bowling_fielding/bowling/bowling.h"
#include "game/bowling_fielding/bowling/pitch_target.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/offline_modes/tutorial/tutorial_manager.h"
#include "game/presentation/replays/hawk_eye_view.h"
#include "game/presentation/staging/broadcast_stage.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament.h"

namespace game {

namespace {

bool InMatch() {
    return MatchManager::Instance != nullptr;
}

/// The match's odds give every stroke this outcome, and the boundaries and catches it needs.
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

/// Every kind of bowling lands on that target of the ground.
void Aim(const std::string& target) {
    const Ref<Node> mark = FindNode(target);
    if (!mark) throw std::runtime_error("the ground has no pitch target " + target);
    for (const BowlingType type : enums::Values<BowlingType>()) {
        Bowling& bowling = *MatchManager::Instance->bowlingController->BowlingOf(type);
        bowling.overrideBowlingPitchPoint = true;
        bowling.forcePitchTarget = mark->Get<PitchTarget>();
    }
}

/// The summary for the opponent gains an entry each time that a ball is closed.
int BallsClosed() {
    const std::string& summary = MatchManager::Instance->contentData;
    return static_cast<int>(std::ranges::count(summary.substr(0, summary.find('_')), '/'));
}

}  // namespace

Routine BroadcastStage::BowlTheOver() {
    for (size_t index = 0; index < over.size() && InMatch(); ++index)
        co_await Bowl(over[index], index + 1 == over.size());
    co_await Until(
        [] { return !InMatch() || MatchManager::Instance->bowlerSelector->node->ActiveSelf(); });
}

Routine BroadcastStage::Bowl(Delivery delivery, bool recorded) {
    Aim(delivery.target);
    if (delivery.stroke) RigOdds(delivery.outcome);
    const int closedBefore = BallsClosed();
    // The selection waits for a bowler to be chosen, and the stage takes its first.
    co_await Until([] {
        if (!InMatch()) return true;
        const MatchManager& director = *MatchManager::Instance;
        BowlerSelector& selection = *director.bowlerSelector;
        if (selection.node->ActiveSelf() && !selection.IsInvoking()) selection.OnOK();
        return director.hasMatchStarted && director.CurrentState() == BallState::Ready;
    });
    if (!InMatch()) co_return;
    if (recorded) {
        replays->Record();
        recording = true;
        delivered = boundary = caught = stumps = false;
    }
    co_await Until([] {
        return !InMatch() || MatchManager::Instance->CurrentState() == BallState::BallDelivered;
    });
    if (delivery.stroke && InMatch()) {
        // On time, at the middle of the pitch: on the frame nearest to it, whatever the frame rate
        // (a frame late at a slow one is a stroke too late, and the ball takes the stumps).
        co_await Until([last = std::optional<float>()]() mutable {
            if (!InMatch()) return true;
            const float z = MatchManager::Instance->ball->Position().z;
            const float step = last ? z - *last : 0;
            last = z;
            return z >= -step / 2;
        });
        if (!InMatch()) co_return;
        BattingJoystickPad& pad = *FieldingManager::_instance->battingJoystickPad;
        pad.shotType = delivery.loft ? ShotType::Loft : ShotType::Stroke;
        pad.currJoystickAngle = delivery.angle;
        MatchManager::Instance->battingController->PlayShot(delivery.angle);
    }
    co_await Until([closedBefore] { return !InMatch() || BallsClosed() > closedBefore; });
    co_await Until([] { return !InMatch() || !MatchManager::Instance->ball->node->ActiveSelf(); });
    if (recorded && InMatch()) {
        recording = false;
        replays->Stop();
    }
}

void BroadcastStage::Update() {
    // A new player's first lessons are given at home: the stage passes through it, and its scenes
    // stand under none of them. They wait for his next visit home.
    if (setOff && TutorialManager::Instance && TutorialManager::Instance->IsTutorialRunning())
        TutorialManager::Instance->Close();
    if (!inMatch || !InMatch()) return;
    const MatchManager& director = *MatchManager::Instance;
    // The director clears the over's deliveries and strokes as it ends: they are kept here.
    const auto& records = director.bowlingController->bowlingRecords;
    if (records.size() == HawkEyeView::kBalls) overRecords = records;
    const auto& strikes = director.battingController->strikeController->strikeInfos;
    if (!strikes.empty()) overStrikes = strikes;
    if (!recording) return;
    // What happens during the recorded ball, told to the replay director as it happens.
    const BallState state = director.CurrentState();
    const Ball& ball = *director.ball;
    if (!delivered && state == BallState::BallDelivered) {
        delivered = true;
        replays->BallDelivered();
    }
    if (!boundary && ball.reachedBoundary) {
        boundary = true;
        replays->BallReachedBoundary();
    }
    const Ref<Node> fielders = FindNode("Fielders");
    if (!caught && state != BallState::Ready && state != BallState::BallDelivered &&
        ball.node->Parent() && fielders && ball.node->Parent()->IsInside(*fielders)) {
        caught = true;
        replays->BallCaught();
    }
    if (!stumps && StumpController::Instance && StumpController::Instance->stumpHit) {
        stumps = true;
        replays->StumpHit(StumpController::Instance->hittedStump);
    }
}

}  // namespace game
