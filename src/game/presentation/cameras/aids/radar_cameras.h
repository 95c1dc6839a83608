#pragma once

#include "engine/camera/camera.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Looks straight down on a map of the field, turned to match the batting view.
class RadarFieldersCamera : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void SetBatsmanBroadcastCamProps();
    void SetBatsmanProCamProps();

private:
    Ref<Camera> camera;

    REFLECT(RadarFieldersCamera, camera, Enable, SetBatsmanBroadcastCamProps,
            SetBatsmanProCamProps);
};

/// The map of the batsmen running between the wickets.
class RadarRunnerCamera : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    void SetAdButtonVisibility(bool visible) { KitsButton->SetActive(visible); }

private:
    Ref<Node> KitsButton;

    REFLECT(RadarRunnerCamera, KitsButton, Enable, SetAdButtonVisibility);
};

/// Shows or hides the view that the batsman's close camera adds.
class BatsmanProCamera : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }

    REFLECT(BatsmanProCamera, Enable);
};

}  // namespace game
