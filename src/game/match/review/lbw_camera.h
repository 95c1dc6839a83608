#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/match/review/lbw_question.h"
#include "game/prelude.h"

namespace game {

class LBWUI;
class LineConnector;

/// The camera of a leg-before review. It glides between views and labels the three verdicts.
class LBWCamera : public Behaviour {
public:
    void Enable(bool enable);
    Ref<Camera> GetCamera() const { return camera; }
    void SetView(Ref<Node> from, Ref<Node> lookAt, float fov, bool showLines);
    void ShowAnswer(LBWQuestion question, Ref<Node> pointer, bool isInLine);

private:
    void Update() override;

    Ref<Camera> camera;
    Ref<LineConnector> lineConnector;
    Ref<LBWUI> lbwUI;
    Ref<Node> camPosition, target;
    float cameraFOV = 0;

    REFLECT(LBWCamera, camera, lineConnector, lbwUI);
};

}  // namespace game
