#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The time of day as a web server tells it, for modes that are played without signing in.
class TimeManager : public Behaviour {
public:
    static Ref<TimeManager> Instance() { return instance; }

    /// Blocks until the server has answered, and starts ticking. Without an answer it starts from
    /// the device's clock.
    void GetNetTime();
    Routine StartDateTimeCoroutine();

    /// Local time, as `DateTime` text; empty until `GetNetTime`.
    std::string _currentTimeFromServer;

private:
    void Awake() override { instance = this; }

    static inline Ref<TimeManager> instance;

    RoutineHandle TimerCoroutine;

    REFLECT(TimeManager, GetNetTime);
};

}  // namespace game
