#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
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
    void SetPitch(Ref<Node> pitchPointer, bool isInLine);
    void SetPointOfImpact(Ref<Node> poiPointer, bool isInLine);
    void SetBall(Ref<Node> ballPointer, bool isInLine);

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
