#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// The parts of one row in a list of rooms.
class RoomDetails : public Behaviour {
public:
    Ref<ui::Label> PlayerNameText, PlayerLevelText, BetAmountText, JoinRoomButtonText;
    Ref<ui::Button> JoinRoomButton;

    REFLECT(RoomDetails, PlayerNameText, PlayerLevelText, BetAmountText, JoinRoomButtonText,
            JoinRoomButton);
};

}  // namespace game
