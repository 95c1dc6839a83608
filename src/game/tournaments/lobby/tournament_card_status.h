#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Graphic;
class Image;
}  // namespace engine::ui

namespace game {

/// The look of a tournament card while its pot is live, still to come, or over.
class TournamentCardStatus : public Behaviour {
public:
    enum class State { Live, Upcoming, Completed };

    void Show(State state);
    /// Shakes the card sideways, as a refusal.
    void PlayVibrateAnimation();

private:
    void PlayLiveAnimation();

    Ref<ui::Image> matchIcon;
    Ref<ui::Graphic> title;
    Ref<Node> liveImage;
    float completedAlpha = 0.2f;
    float shakeDuration = 0.4f, shakeStrength = 16;
    int shakeVibration = 20;
    float scaleMin = 0.95f, scaleMax = 1.08f, scaleDuration = 0.6f;

    REFLECT(TournamentCardStatus, matchIcon, title, liveImage, completedAlpha, shakeDuration,
            shakeStrength, shakeVibration, scaleMin, scaleMax, scaleDuration, PlayVibrateAnimation);
};

}  // namespace game
