#pragma once

#include <functional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A member's name is its countdown's.
enum class TimerEventType { NextSpinTime = 14 };

/// Named countdowns in whole seconds of real time, which outlive scenes. A name that is not
/// registered is ignored, and reads as 0.
class EventTimer : public Behaviour {
public:
    /// Either may be empty. They can outlive their screen: wrap them in `WhileAlive`.
    using Tick = std::function<void(int secondsLeft)>;
    using Completion = std::function<void()>;
    using Subscription = int;

    static constexpr std::string_view kNextSpinTime = "NextSpinTime";
    static inline Ref<EventTimer> instance;

    /// Starts or restarts a countdown with these handlers alone, and calls `remainingTime` at once.
    void RegisterForTimer(std::string_view type, int timeInSeconds, Tick remainingTime,
                          Completion _onTimeComplete);
    Subscription SubscribeForTimer(std::string_view type, Tick remainingTime,
                                   Completion _onTimeComplete);
    void UnSubscribeForTimer(std::string_view type, Subscription subscription);
    /// Replaces all handlers.
    void UpdateEvents(std::string_view type, Tick remainingTime, Completion _onTimeComplete);
    void RemoveEvent(std::string_view type);
    /// In real seconds since the game started.
    int ExpiryTime(std::string_view key) const;
    /// As of the last tick.
    int RemainingTime(std::string_view key) const;

private:
    struct Handlers {
        Subscription subscription;
        Tick RemainingTime;
        Completion TimeCompleteEvent;
    };
    struct EventDetails {
        int ExpiryTime = 0, RemainingTimeValue = 0;
        std::vector<Handlers> handlers;
    };

    void Awake() override;
    void Update() override;
    void Report(const std::string& type);
    void Complete(const std::string& type);

    OrderedMap<std::string, EventDetails> timerEvents;
    double _time = 0;
    Subscription lastSubscription = 0;

    REFLECT(EventTimer);
};

}  // namespace game
