#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// Shows the round trip to the room service as a figure and as bars, anew each second.
class ConnectionIndicator : public Behaviour {
public:
    void ShowPing(int milliseconds);

private:
    void Start() override { InvokeRepeating("DisplayInternetSpeed", 0, 1); }
    void DisplayInternetSpeed();
    void Show(std::string text, int litBars, Color color);

    Ref<ui::Label> txt_InternetSpeed;
    /// Lowest first.
    std::vector<Ref<ui::Image>> signalStrength;
    Color good, fair, poor;
    /// In a match, being outside the room is the worst reading; in a search it is none yet.
    bool needsRoom = false;

    REFLECT(ConnectionIndicator, txt_InternetSpeed, signalStrength, good, fair, poor, needsRoom,
            DisplayInternetSpeed);
};

}  // namespace game
