/*
 * Plans the replay of a boundary: slow motion from halfway to the rope, and an end two seconds
 * after the ball gets there. For a six it first works out a distance from the kind of stroke and
 * schedules the panel that shows it.
 */
#include "game/match/replays/boundary_replay.h"

#include <map>

#include "game/batting/outcome/strike_result.h"

namespace game {

REGISTER(BoundaryReplay);

float BoundaryReplay::Plan(const Playback& playback, Curtain::EventType eventType) {
    constexpr float kDistanceShownAt = 9;
    ShowSixerInfoPanel(false);
    if (eventType == Curtain::EventType::Sixer) {
        Measure(playback);
        txtDistance->SetText(fmt::format("SIX DISTANCE: {:.1f} meters", sixDistance));
        // Stopping the replay cancels this step, so the panel appears only if the replay lasts
        // beyond nine seconds.
        At(kDistanceShownAt, [this] { ShowSixerInfoPanel(true); });
    }
    At(playback.BallReachedBoundaryTime / 2, [] { Time::SetScale(0.75f); });
    return playback.BallReachedBoundaryTime + 2;
}

void BoundaryReplay::Measure(const Playback& playback) {
    static const std::map<StrikeResult, float> kMetres{{StrikeResult::bp6_flat, 63.5f},
                                                       {StrikeResult::bp6_parabola, 68.5f},
                                                       {StrikeResult::bp6_tower, 80.5f},
                                                       {StrikeResult::bp6_longest, 95.5f}};
    // A result without an entry leaves sixDistance as it was.
    if (!kMetres.contains(playback.lastBallResult)) return;
    // A confidence of 0 counts as the full spread. At 50 the spread is halved, so a flat six of
    // 63.5 comes out between 61.65 and 65.15.
    const float confidence =
        playback.lastBallStrikerConfidence == 0 ? 1 : playback.lastBallStrikerConfidence / 100;
    sixDistance = kMetres.at(playback.lastBallResult) - Random().Range(-3.3f, 3.7f) * confidence;
}

}  // namespace game
