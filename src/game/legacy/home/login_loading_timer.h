#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A loading overlay that takes itself away after a while, whatever happens.
class LoginLoadingTimer : public Behaviour {
public:
    static constexpr float kSeconds = 20;

    float timeLeft = kSeconds;

    void Close();

private:
    void OnEnable() override { StartRoutine(CountDown()); }
    void OnDisable() override { timeLeft = kSeconds; }
    Routine CountDown();

    REFLECT(LoginLoadingTimer, Close);
};

}  // namespace game
