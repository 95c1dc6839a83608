/*
 * Fills an image over fillTime real seconds, shows the hit for a moment and starts over, in one
 * endless routine begun on enable.
 */
#include "game/session/auth/busy/stump_loader.h"

#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float kHitSeconds = 0.3f;

}  // namespace

REGISTER(StumpLoader);

Routine StumpLoader::FillAndHit() {
    for (;;) {
        ShowHit(false);
        for (float elapsed = 0; elapsed < fillTime; elapsed += Time::RealDelta()) {
            img_StumpsFill->SetFillAmount(elapsed / fillTime);
            co_await NextFrame();
        }
        // The loop ends before it draws a full image, so the last step is set here.
        img_StumpsFill->SetFillAmount(1);
        ShowHit(true);
        co_await RealSeconds(kHitSeconds);
    }
}

void StumpLoader::ShowHit(bool hit) {
    img_StumpsOutline->SetActive(!hit);
    stumpAnim->SetActive(hit);
}

}  // namespace game
