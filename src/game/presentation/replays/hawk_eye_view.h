#pragma once

#include <map>
#include <vector>

#include "game/prelude.h"
#include "game/presentation/replays/over_replay_view.h"

namespace engine {
class LineRenderer;
}

namespace game {

class BallPath;
class CatchPoint;

/// The hawk-eye of an over: its six deliveries bowled again at once, as ghost balls that draw
/// their flights in colour up to the stumps, in slow motion and through cameras of its own. A tap
/// skips it.
class HawkEyeView : public OverReplayView {
public:
    static constexpr float SLOW_DOWN_TIME_SCALE = 0.25f;
    static constexpr int kBalls = 6;

    bool showHawkEye = false;

    /// Shows nothing: clears the ball routines and answers at once.
    void ShowVirtualReplay(FINNISH_CALLBACK callback);
    void StartVirtualReplay();
    void BallReachedStump();

    /// The ghost of that delivery; unset before the view first woke.
    Ref<Ball> Ghost(int index) const { return balls.contains(index) ? balls.at(index) : nullptr; }

private:
    void Start() override;
    bool& Showing() override { return showHawkEye; }
    Ref<Node> TraceGroup() const override { return TraceRenderesGroup; }
    void PutAway() override;
    void MakeGhosts();
    Routine BowlCoroutine(int index, Vec3 pitch, Ref<CatchPoint> target, Vec3 release, float delay);

    /// The plane, facing the bowler, on which the traces end.
    Ref<Node> stumpPosition;
    Ref<Node> TraceRenderesGroup;
    std::vector<Ref<LineRenderer>> ballTraceRenderers;

    std::map<int, Ref<Ball>> balls;
    /// One flight for each ghost, so that six can fly at once.
    std::map<int, Ref<BallPath>> paths;
    float liveSpeed = 1;

    REFLECT_DERIVED(HawkEyeView, OverReplayView, stumpPosition, TraceRenderesGroup,
                    ballTraceRenderers, StartVirtualReplay, BallReachedStump);
};

}  // namespace game
