/*
 * Writes one log line for each arrow event and does nothing else: it holds no state and moves no
 * player.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// For developers: logs the arrow that a scene reports.
class KeyBoardController : public Behaviour {
public:
    void KeyDownArrow() { log::Info("Down"); }
    void KeyLeftArrow() { log::Info("Left"); }
    void KeyRightArrow() { log::Info("Right"); }
    void KeyDownRightArrow() { log::Info("DownRight"); }
    void KeyDownLeftArrow() { log::Info("DownLeft"); }
    void KeyUpArrow() { log::Info("Up"); }
    void KeyUpRightArrow() { log::Info("UpRight"); }
    void KeyUpLeftArrow() { log::Info("UpLeft"); }

    // The handlers have no caller in this class, so each is listed here by name; a new one needs
    // its entry too.
    REFLECT(KeyBoardController, KeyDownArrow, KeyLeftArrow, KeyRightArrow, KeyDownRightArrow,
            KeyDownLeftArrow, KeyUpArrow, KeyUpRightArrow, KeyUpLeftArrow);
};

}  // namespace game
