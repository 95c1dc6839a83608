#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Gives its rectangle fixed offsets, to keep it clear of a notch.
class SafeScreenManager : public Behaviour {
public:
    void ChangeNotch();
    static bool HasNotchDisplay();

private:
    float leftPos = 0, rightPos = 0, topPos = 0, botPos = 0;
    bool isOffSetChange = false;

    REFLECT(SafeScreenManager, leftPos, rightPos, topPos, botPos, isOffSetChange, ChangeNotch);
};

}  // namespace game
