/*
 * Replays a name plate's entrance whenever it is enabled: the image wipes in, then both texts fade
 * in together.
 */
#include "game/offline_modes/world_cup/match_layer/intro_wc_ui_animation.h"

namespace game {

REGISTER(IntroWcUIAnimation);

void IntroWcUIAnimation::OnEnable() {
    constexpr float kFadeSeconds = 1;
    // A sequence still running from an earlier showing would keep changing the values reset below.
    entrance.Kill();
    img->SetFillAmount(0);
    PlayerName->SetAlpha(0);
    PlayerDescription->SetAlpha(0);
    entrance = tween::NewSequence(this);
    entrance.Append(tween::Fill(img, 1, animationDuration))
        .Append(tween::Fade(PlayerName, 1, kFadeSeconds))
        .Join(tween::Fade(PlayerDescription, 1, kFadeSeconds));
}

}  // namespace game
