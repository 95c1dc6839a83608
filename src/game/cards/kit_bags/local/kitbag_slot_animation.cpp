/*
 * Makes a bag image leap up, drop into its slot and shake, while lockedMarks fade in at the end.
 * Start_Animation resets both first, then builds the whole motion as one sequence.
 */
#include "game/cards/kit_bags/local/kitbag_slot_animation.h"

#include "engine/ui/rect.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

REGISTER(KitbagSlot_Animation);

void KitbagSlot_Animation::Start_Animation(Ref<ui::Image> kitbag) {
    const Ref<ui::Rect> bag = kitbag->GetRect();
    bag->node->SetLocalScale(Vec3(0));
    bag->SetAnchoredPosition({});
    lockedMarks->SetAlpha(0);
    ORVA_SoundManager::Play_KitbagSlot_Launch(0.3f);

    landing.Kill();
    landing = tween::NewSequence(this);
    // The growth ends at 0.5, where the inserted stretch takes over the scale, so the two don't
    // contend for it.
    landing.Append(tween::Scale(bag, 2.0f, 0.5f))
        .Join(tween::AnchorMoveY(bag, 140, 0.5f).Delay(0.25f))
        .Insert(0.5f, tween::Scale(bag, {2.25f, 2, 1}, 0.2f))
        .AppendCallback(ORVA_SoundManager::Play_KitbagSlot_Land)
        .Append(tween::AnchorMoveY(bag, 30, 0.45f).Delay(0.15f))
        .Join(tween::Scale(bag, 1.0f, 0.45f))
        .Append(tween::ShakePosition(bag, 0.15f, {5, 5, 0}, 15).Loops(2, tween::Loop::Yoyo))
        .Join(tween::Fade(lockedMarks, 1, 0.5f));
}

}  // namespace game
