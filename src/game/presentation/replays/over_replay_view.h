#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/replays/stage_snapshot.h"

namespace engine {
class VirtualCamera;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class Ball;
class BattingController;
class BowlingController;
class CameraManager;
class Curtain;
class FielderController;
class MatchManager;
class StumpController;

/// A look back at an over, as the hawk-eye and the wagon wheel give one: the match steps aside,
/// the over plays again through cameras of the view's own until it ends or a tap skips it, and
/// then the match is given back as it was.
class OverReplayView : public Behaviour {
public:
    using FINNISH_CALLBACK = std::function<void()>;

    bool enable = false;
    /// Called when the view ends, if set.
    FINNISH_CALLBACK finishCallback;

    /// The skip hint, or none.
    void ShowInfoText(bool show);
    void SecondCamera();
    void FinishReplay();
    void EndVirtualReplay();

protected:
    /// Notes what the view changes of the match, then hides the match's panels and `hidden`,
    /// shows the skip hint, puts the stumps under review and shows the view's camera and traces.
    void TakeTheStage(std::vector<Ref<Node>> hidden);
    /// The first of the two cameras, on `target`.
    void ShowFirstCamera(const Ref<Node>& target, bool follows);
    bool IsStaged() const { return stage.IsTaken(); }

    Ref<MatchManager> matchManager;
    Ref<BowlingController> bowlingController;
    Ref<BattingController> battingController;
    Ref<FielderController> fielderController;
    Ref<StumpController> stumpController;
    Ref<CameraManager> cameraManager;
    Ref<Curtain> curtain;
    Ref<Ball> ball;
    /// The view's own camera, which shows its two virtual cameras.
    Ref<Node> brain;
    Ref<VirtualCamera> virtualCamera1, virtualCamera2;
    /// The match's own panels, which would stand over the view.
    std::vector<Ref<Node>> interfaceToHide;
    Ref<Node> PanelInfo;
    Ref<ui::Label> txtInfo;
    std::vector<RoutineHandle> coroutines;

private:
    void Update() override;
    /// Set while the view is up.
    virtual bool& Showing() = 0;
    /// The parent of the view's trace lines.
    virtual Ref<Node> TraceGroup() const = 0;
    /// Clears away what the view put up of its own, before the match comes back.
    virtual void PutAway() = 0;

    StageSnapshot stage;

    REFLECT(OverReplayView, interfaceToHide, matchManager, bowlingController, battingController,
            fielderController, stumpController, cameraManager, curtain, ball, brain, virtualCamera1,
            virtualCamera2, PanelInfo, txtInfo, SecondCamera, FinishReplay, EndVirtualReplay);
};

}  // namespace game
