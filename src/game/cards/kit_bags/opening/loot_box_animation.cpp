/*
 * Steps through the frames of a bag being opened, then hides the overlay and calls onClosed. One
 * sequence drives both, the frames by a number that runs over the indexes of sprites, so killing
 * it stops both.
 */
#include "game/cards/kit_bags/opening/loot_box_animation.h"

namespace game {

REGISTER(LootBoxAnimation);

void LootBoxAnimation::StartLootBoxAnimation(std::function<void()> onClosed) {
    // Not tied to totalTime: at the default of 2, the last frame stays for 1 second.
    constexpr float kClosesAt = 3;
    panel_Lootbox->SetActive(true);
    // Needs at least one sprite, as at() throws on an empty list.
    img_lootbox->SetSprite(sprites.at(0));
    const auto showFrame = [this](float frame) {
        img_lootbox->SetSprite(sprites.at(math::RoundToInt(frame)));
    };

    m_Sequence_Status.Kill();
    m_Sequence_Status = tween::NewSequence(this);
    m_Sequence_Status.Insert(0, tween::Fade(img_lootbox, 1, 0.25f))
        .Insert(0, tween::Number(this, 0, sprites.size() - 1.0f, totalTime, showFrame))
        .InsertCallback(kClosesAt,
                        [this, onClosed] {
                            panel_Lootbox->SetActive(false);
                            if (onClosed) onClosed();
                        })
        .Delay(0.15f);
}

}  // namespace game
