/*
 * Shows and hides a banner by scaling its panel. Show fills in the name and background, then Play
 * grows the panel, and Close shrinks it and switches it off once the tween ends.
 */
#include "game/batting/special/special_shot_name_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/util/utility.h"

namespace game {

REGISTER(SpecialShotNameAnimation);

void SpecialShotNameAnimation::Show(SpecialShotNames id, float time, bool oppo, bool isPremium) {
    specialShotName->SetText(specialShotData->Find(id).title);
    img_SpecialShotBg->SetColor(backgrounds[isPremium ? 1 : 0]);
    Play();
    // A timer left from an earlier banner would close this one too soon, so it is stopped before a
    // new one may start.
    closing.Stop();
    if (oppo) closing = Utility::InvokeLater(this, [this] { Close(); }, time);
}

void SpecialShotNameAnimation::Play() {
    tween::Kill(uiPanel);
    uiPanel->SetLocalScale(result_defaultScale);
    uiPanel->SetActive(true);
    tween::Scale(uiPanel, result_expansionScale, result_scaleDuration)
        .Ease(result_scaleEaseAnimation);
}

void SpecialShotNameAnimation::Close() {
    tween::Kill(uiPanel);
    tween::Scale(uiPanel, result_defaultScale, box_shrinkDuration)
        .Ease(result_scaleEaseAnimation)
        .OnComplete([panel = uiPanel] { panel->SetActive(false); });
}

void SpecialShotNameAnimation::GetPremiumShotName(std::string text) {
    PremiumShotText->SetText(std::move(text));
}

}  // namespace game
