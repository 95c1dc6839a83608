#pragma once

#include <array>

#include "engine/tween/ease.h"
#include "game/batting/special/special_shot_data.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The banner that names a special shot.
class SpecialShotNameAnimation : public Behaviour {
public:
    /// The opponent's closes after `time` seconds; the user's waits for `Close`.
    void Show(SpecialShotNames id, float time, bool oppo, bool isPremium);
    void Play();
    void Close();
    /// Sets the line above the name.
    void GetPremiumShotName(std::string text);

private:
    Ref<Node> uiPanel;
    Ref<ui::Label> specialShotName, PremiumShotText;
    Ref<ui::Image> img_SpecialShotBg;
    /// The ordinary and the premium background.
    std::array<Color, 2> backgrounds;
    Ref<SpecialShotData> specialShotData;
    Vec3 result_defaultScale{0}, result_expansionScale{1};
    float result_scaleDuration = 0.35f, box_shrinkDuration = 0.25f;
    Ease result_scaleEaseAnimation = Ease::OutCubic;
    RoutineHandle closing;

    REFLECT(SpecialShotNameAnimation, uiPanel, specialShotName, PremiumShotText, img_SpecialShotBg,
            backgrounds, specialShotData, result_defaultScale, result_expansionScale,
            result_scaleDuration, box_shrinkDuration, result_scaleEaseAnimation, Play, Close);
};

}  // namespace game
