#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/review/lbw_question.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class MatchManager;

/// The virtual replay of a leg-before appeal: bowls the ball again slowly, marks where it pitched
/// and where it struck, and then looks at the stumps from all sides.
class LBWController : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    void ShowVirtualReplay();
    void BallReachedStump();
    void FinishReplay();

private:
    struct View {
        Ref<Node> position, lookAt;
        float fov = 10;
        bool showLines = true;

        REFLECT(View, position, lookAt, fov, showLines);
    };

    void FixedUpdate() override;
    void SetStage(bool replaying);
    void ShowView(const View& view) const;
    /// Leaves the marker where the ball is, once that is at `point`.
    bool PlaceMarker(const Ref<Node>& marker, Vec3 point) const;
    Routine LookAround();

    Ref<MatchManager> matchManager;
    View frontView, sideView, rearView, topView;
    Ref<Node> stumpPosition, pitchPointer, poiPointer;
    Ref<LineRenderer> ballTraceRenderer;
    Vec3 pitch, impactPoint;
    bool isLeftHandBatsman = false, trackBall = false;

    REFLECT(LBWController, matchManager, frontView, sideView, rearView, topView, stumpPosition,
            pitchPointer, poiPointer, ballTraceRenderer);
};

}  // namespace game
