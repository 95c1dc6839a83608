#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

class BattingJoystickPad;
class MultiplayerGameManager;

/// Says how far a six went, below its runs.
class SixDistanceCaption : public Behaviour {
public:
    Ref<ui::Label> label;

    /// Metres, drawn from a bat's range; `max` is excluded.
    static int DrawDistance(int min, int max);
    /// For a six, shows a distance and has the match record it; for any other ball, hides.
    void ShowSixDistance();

private:
    Ref<BattingJoystickPad> battingJoystickPad;
    OptionalRef<MultiplayerGameManager> _multiplayerGameManager;

    REFLECT(SixDistanceCaption, label, battingJoystickPad, _multiplayerGameManager);
};

}  // namespace game
