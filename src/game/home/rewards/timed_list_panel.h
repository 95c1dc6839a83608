#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// A panel whose list holds until a time that the server names. It asks when it is first shown,
/// and again only after a failure or once that time has come.
class TimedListPanel : public Behaviour {
public:
    void OnList(const APIResponse& reply);

protected:
    /// A page that wakes does this too.
    void Awake() override;
    virtual void RequestList(ReplyCallback callback) = 0;
    /// Gives the time until which the list holds; none if there is no list.
    virtual std::optional<DateTime> ShowList(const APIResponse& reply) = 0;

private:
    void OnEnable() override;
    void Load();
    bool HoldsList() const;
    Routine RefreshTimerUI();

    Ref<ui::Label> text_expiryTimer;

    std::optional<DateTime> localExpiryTime;
    RoutineHandle timer;

    REFLECT(TimedListPanel, text_expiryTimer);
};

}  // namespace game
