/*
 * Keeps named countdowns on the real-time clock, tells their handlers the seconds left and, at the
 * end, that the time is up. Registering sets the expiry, replaces the handlers and reports at
 * once, while subscribing only adds a handler to a countdown that exists. Update goes through the
 * names and either reports a countdown or completes it.
 */
#include "game/home/timers/event_timer.h"

#include "engine/core/clock.h"
#include "engine/scene/objects.h"

namespace game {

REGISTER(EventTimer);

void EventTimer::Awake() {
    BecomePersistentInstance(instance, this);
}

void EventTimer::RegisterForTimer(std::string_view type, int timeInSeconds, Tick remainingTime,
                                  Completion _onTimeComplete) {
    const std::string name(type);
    // Makes the entry that the calls below look up. The expiry is a whole second: 30 s started at
    // 12.7 s ends at 42.
    timerEvents[name].ExpiryTime = math::TruncateToInt(Time::RealNow() + timeInSeconds);
    UpdateEvents(name, std::move(remainingTime), std::move(_onTimeComplete));
    Report(name);
}

EventTimer::Subscription EventTimer::SubscribeForTimer(std::string_view type, Tick remainingTime,
                                                       Completion _onTimeComplete) {
    EventDetails* timer = timerEvents.Find(type);
    // The counter is raised before use, so real subscriptions start at 1 and 0 means that there
    // was no such countdown.
    if (!timer) return 0;
    timer->handlers.push_back(
        {++lastSubscription, std::move(remainingTime), std::move(_onTimeComplete)});
    return lastSubscription;
}

void EventTimer::UnSubscribeForTimer(std::string_view type, Subscription subscription) {
    if (EventDetails* timer = timerEvents.Find(type)) {
        std::erase_if(timer->handlers, [&](const Handlers& handlers) {
            return handlers.subscription == subscription;
        });
    }
}

void EventTimer::UpdateEvents(std::string_view type, Tick remainingTime,
                              Completion _onTimeComplete) {
    if (EventDetails* timer = timerEvents.Find(type)) timer->handlers.clear();
    SubscribeForTimer(type, std::move(remainingTime), std::move(_onTimeComplete));
}

void EventTimer::RemoveEvent(std::string_view type) {
    timerEvents.erase(type);
}

int EventTimer::ExpiryTime(std::string_view key) const {
    const EventDetails* timer = timerEvents.Find(key);
    return timer ? timer->ExpiryTime : 0;
}

int EventTimer::RemainingTime(std::string_view key) const {
    const EventDetails* timer = timerEvents.Find(key);
    return timer ? timer->RemainingTimeValue : 0;
}

void EventTimer::Update() {
    // The mark moves to the present and not on by one second, so a long frame gives one tick and
    // not a burst of them.
    if (Time::RealNow() <= _time + 1) return;
    _time = Time::RealNow();

    // By name, as a handler may add and remove countdowns.
    std::vector<std::string> names;
    for (const auto& [name, timer] : timerEvents) names.push_back(name);
    for (const std::string& name : names) {
        if (!timerEvents.contains(name)) continue;
        // A completion ends the tick, so the names after it have their turn at the next one.
        if (ExpiryTime(name) < _time) return Complete(name);
        Report(name);
    }
}

void EventTimer::Report(const std::string& type) {
    EventDetails& timer = timerEvents.at(type);
    const int left = math::TruncateToInt(timer.ExpiryTime - Time::RealNow());
    timer.RemainingTimeValue = left;
    // Goes through a copy, as a handler may subscribe, unsubscribe or remove this countdown, which
    // would break a loop over the live list. For the same reason the timer is not touched after
    // the first call.
    for (const Handlers& handlers : std::vector(timer.handlers)) {
        if (handlers.RemainingTime) handlers.RemainingTime(left);
    }
}

void EventTimer::Complete(const std::string& type) {
    // Removed first, so that a handler can start the same countdown again.
    const EventDetails timer = std::move(timerEvents.at(type));
    timerEvents.erase(type);
    for (const Handlers& handlers : timer.handlers) {
        if (handlers.TimeCompleteEvent) handlers.TimeCompleteEvent();
    }
}

}  // namespace game
