/*
 * Turns a node by real time, starting from zero rotation on each enable, so the game's time scale
 * does not affect the spin.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A spinner.
class LoadingPanel : public Behaviour {
    void OnEnable() override { _loadingBar->SetLocalEulerAngles(Vec3(0)); }
    void Update() override { _loadingBar->Rotate(_rotation * Time::RealDelta()); }

    Ref<Node> _loadingBar;
    /// Degrees a second.
    Vec3 _rotation{0, 0, -360};

    REFLECT(LoadingPanel, _loadingBar, _rotation);
};

}  // namespace game
