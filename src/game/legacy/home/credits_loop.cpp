/*
 * Moves the credits upward at a steady speed and puts them back at their starting height once they
 * pass the end.
 */
#include "game/legacy/home/credits_loop.h"

#include "engine/core/clock.h"
#include "engine/ui/rect.h"

namespace game {

REGISTER(CreditsLoop);

void CreditsLoop::Start() {
    initPos = {0, initYPos};
    started = true;
    ui::Rect::Of(credits)->SetAnchoredPosition(initPos);
}

void CreditsLoop::OnEnable() {
    // Enabling can come before Start, while initPos is not yet set; later it restarts the roll.
    if (started) ui::Rect::Of(credits)->SetAnchoredPosition(initPos);
}

void CreditsLoop::LateUpdate() {
    const Ref<ui::Rect> rect = ui::Rect::Of(credits);
    Vec2 at = rect->AnchoredPosition();
    // With the default values a pass covers 1300 units at 120 a second, about 10.8 seconds.
    if (at.y > endYPos) at = initPos;
    at.y += speed * Time::Delta();
    rect->SetAnchoredPosition(at);
}

}  // namespace game
