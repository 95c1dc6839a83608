#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace engine {
namespace ui {
class Label;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

/// Says what the match is waiting for. While the result is fetched it also darkens the screen.
class WaitingPanel : public Behaviour {
public:
    static std::string_view Get_WaitingMessageDescription(WaitingMessageType type);

    /// Routine messages don't replace one about a lost connection.
    void Show(bool enable, WaitingMessageType type);

private:
    void Start() override;

    Ref<Node> message_mainObj, message_blackScreen;
    Ref<ui::Label> message_descrition;
    /// It stands on the side of the shot buttons.
    Ref<ui::Rect> waitingForOppo, waitingForOppo_leftSideRef, waitingForOppo_rightSideRef;
    WaitingMessageType shown{};

    REFLECT(WaitingPanel, message_mainObj, message_blackScreen, message_descrition, waitingForOppo,
            waitingForOppo_leftSideRef, waitingForOppo_rightSideRef);
};

}  // namespace game
