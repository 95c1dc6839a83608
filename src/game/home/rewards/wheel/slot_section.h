#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/home/rewards/wheel/spin_records.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// One wedge of the wheel.
class SlotSection : public Behaviour {
public:
    /// Its own picture follows when it has arrived.
    void SetSpinSlotData(const SpinListResponse& slot, const Asset<Sprite>& background);
    void SetTextColor(Color colorCode);
    /// Ends dark again.
    tween::Tween Blink();

private:
    Routine LoadPicture(SpinListResponse slot);

    Ref<ui::Image> bgTriangleImg, itemImg, _highLighter;
    Ref<ui::Label> itemTxt, itemValue;
    /// For a slot without a picture.
    Asset<Sprite> tempSprite;

    RoutineHandle loading;

    REFLECT(SlotSection, bgTriangleImg, itemImg, _highLighter, itemTxt, itemValue, tempSprite);
};

}  // namespace game
