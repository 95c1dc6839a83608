// The over that a stage bowls before a scene that shows balls again: the replays want a ball
// recorded, the hawk-eye the over's six deliveries and the wagon wheel its boundaries.

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batting_enums.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/match/director/match_manager.h"
#include "game/offline_modes/tutorial/tutorial_manager.h"
#include "game/presentation/staging/broadcast_stage.h"
#include "game/presentation/staging/staged_balls.h"

namespace game {

namespace {

bool InMatch() {
    return MatchManager::Instance != nullptr;
}

/// Frames of at most a thirtieth of a second for as long as it lives.
class ShortFrames {
public:
    ShortFrames() { Time::SetLongestFrame(kLongest); }
    ~ShortFrames() { Time::SetLongestFrame(Time::kLongestFrame); }
    ShortFrames(const ShortFrames&) = delete;
    ShortFrames& operator=(const ShortFrames&) = delete;

private:
    static constexpr float kLongest = 1.0f / 30;
};

}  // namespace

Routine BroadcastStage::BowlTheOver() {
    for (int bowled = 0; bowled < kOversToTry && InMatch(); ++bowled) {
        if (bowled > 0) {
            // The wheel shows this over's strokes, not those of the one that went astray.
            log::Warning("The staged {}'s over went another way, and is bowled again", title);
            MatchManager::Instance->battingController->strikeController->strikeInfos.clear();
            feed.overStrikes.clear();
            waitingText->SetText("ANOTHER OVER");
        }
        for (size_t index = 0; index < over.size() && InMatch(); ++index)
            co_await Bowl(over[index], index + 1 == over.size());
        co_await Until([] {
            return !InMatch() || MatchManager::Instance->bowlerSelector->node->ActiveSelf();
        });
        if (HasItsBoundaries()) co_return;
    }
}

Routine BroadcastStage::Bowl(Delivery delivery, bool recorded) {
    staging::Aim(delivery.target);
    if (delivery.stroke) staging::RigOdds(delivery.outcome);
    const int closedBefore = staging::BallsClosed();
    // The selection waits for a bowler to be chosen, and the stage takes its first.
    co_await Until([] {
        if (!InMatch()) return true;
        const MatchManager& director = *MatchManager::Instance;
        BowlerSelector& selection = *director.bowlerSelector;
        if (selection.node->ActiveSelf() && !selection.IsInvoking()) selection.OnOK();
        return director.hasMatchStarted && director.CurrentState() == BallState::Ready;
    });
    if (!InMatch()) co_return;
    if (recorded) feed.Record(replays);
    // Looked for at the end of each frame, so that the frame after the release is short already.
    while (InMatch() && MatchManager::Instance->CurrentState() != BallState::BallDelivered)
        co_await EndOfFrame();
    if (!InMatch()) co_return;
    {
        // From the bowler's hand to the bat, or past it, no frame moves the match on by more than
        // this: a frame of a slow machine, or a stall, would carry the ball past the bat between
        // two looks, and the stroke that the scene names would be late, or miss.
        const ShortFrames shortFrames;
        if (delivery.stroke) {
            // On time, at the middle of the pitch: on the frame nearest to it.
            co_await Until([last = std::optional<float>()]() mutable {
                if (!InMatch()) return true;
                const float z = MatchManager::Instance->ball->Position().z;
                const float step = last ? z - *last : 0;
                last = z;
                return z >= -step / 2;
            });
            if (!InMatch()) co_return;
            // A four of the scene's is one: never into the hands of an out-fielder, who would cut
            // it off for three.
            if (delivery.outcome == kFour && !delivery.loft)
                delivery.angle = staging::ClearOfTheOutfield(delivery.angle);
            BattingJoystickPad& pad = *FieldingManager::_instance->battingJoystickPad;
            pad.shotType = delivery.loft ? ShotType::Loft : ShotType::Stroke;
            pad.currJoystickAngle = delivery.angle;
            MatchManager::Instance->battingController->PlayShot(delivery.angle);
        }
        co_await Until([] {
            return !InMatch() || MatchManager::Instance->CurrentState() != BallState::BallDelivered;
        });
    }
    co_await Until([closedBefore] { return !InMatch() || staging::BallsClosed() > closedBefore; });
    co_await Until([] { return !InMatch() || !MatchManager::Instance->ball->node->ActiveSelf(); });
    if (recorded && InMatch()) feed.Stop();
}

std::vector<int> BroadcastStage::NamedBoundaries() const {
    std::vector<int> named;
    for (const Delivery& delivery : over) {
        if (delivery.stroke && (delivery.outcome == kFour || delivery.outcome == kSix))
            named.push_back(delivery.outcome);
    }
    return named;
}

std::vector<int> BroadcastStage::MissingBoundaries() const {
    const std::vector<int> named = NamedBoundaries();
    std::vector<int> missing;
    for (const int runs : named) {
        const auto struck =
            std::ranges::count(feed.overStrikes, runs, &StrikeController::StrikeInfo::runs);
        if (struck < std::ranges::count(named, runs) &&
            std::ranges::find(missing, runs) == missing.end())
            missing.push_back(runs);
    }
    return missing;
}

void BroadcastStage::Update() {
    // A new player's first lessons are given at home: the stage passes through it, and its scenes
    // stand under none of them. They wait for his next visit home.
    if (setOff && TutorialManager::Instance && TutorialManager::Instance->IsTutorialRunning())
        TutorialManager::Instance->Close();
    if (!inMatch || !InMatch()) return;
    // The over's deliveries and strokes, kept as the director clears them, and what happens to
    // the recorded ball, told to the replay director as it happens.
    feed.Watch(*MatchManager::Instance);
}

}  // namespace game
