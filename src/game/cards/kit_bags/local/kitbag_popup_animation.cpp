/*
 * Plays the entrance of the slot popup, then a resting motion. Start_Animation stops what ran
 * before, resets the starting look and builds one sequence, to which JoinSlide adds each part.
 * When that sequence completes, Idle starts loose tweens that sway until the next start kills
 * them.
 */
#include "game/cards/kit_bags/local/kitbag_popup_animation.h"

#include "engine/tween/ease.h"

namespace game {

REGISTER(KitbagPopup_Animation);

void KitbagPopup_Animation::Start_Animation() {
    m_sequence.Kill();
    // Idle's tweens are not in m_sequence but belong to this owner. Left alive, they would go on
    // writing the same positions and scales during the entrance.
    tween::Kill(this);
    panel_BG->SetColor(kClear);
    img_Shine->SetAlpha(0);
    img_lines->SetAlpha(0);
    img_popup->SetAlpha(0);
    img_popup->node->SetLocalScale(Vec3(0.75f));
    // Idle may have been stopped anywhere between 1 and 1.05.
    btn_Unlock->node->SetLocalScale(Vec3(1));

    m_sequence = tween::NewSequence(this);
    m_sequence.Append(tween::Fade(panel_BG, 0.8f, 0.5f))
        .Join(tween::Fade(img_popup, 1, 0.3f))
        .Join(tween::Scale(img_popup, 1.1f, 0.3f))
        .Append(tween::Scale(img_popup, 1.0f, 0.15f).Ease(Ease::Linear))
        .Join(tween::Fade(img_Shine, 1, 1))
        .Join(tween::Fade(img_lines, 0.25f, 1));
    JoinSlide(rt_Kitbag, {-100, 0}, 0.5f);
    JoinSlide(cardCount_UI, {100, 0}, 0.5f);
    JoinSlide(timer_UI, {0, -100}, 0.5f);
    JoinSlide(btn_Unlock, {0, -50}, 0.25f);
    JoinSlide(btn_OpenByCash, {-50, 0}, 0.25f);
    JoinSlide(btn_WatchVideo, {50, 0}, 0.25f);
    JoinSlide(btn_Close, {0, 50}, 0.5f);
    m_sequence.OnComplete([this] { Idle(); });
}

void KitbagPopup_Animation::JoinSlide(const Ref<ui::Group>& part, Vec2 from, float seconds) {
    part->SetAlpha(0);
    // Takes effect at once, before the slide's turn in the sequence; the zero alpha hides the
    // waiting part.
    part->GetRect()->SetAnchoredPosition(from);
    m_sequence.Join(tween::AnchorMove(part->GetRect(), {}, seconds))
        .Join(tween::Fade(part, 1, seconds));
}

void KitbagPopup_Animation::Idle() {
    for (tween::Tween sway :
         {tween::AnchorMoveY(rt_Kitbag->GetRect(), 10, 2), tween::Scale(btn_Unlock, 1.05f, 1),
          tween::Fade(img_Shine, 0.5f, 1)}) {
        sway.Owner(this).Loops(tween::kForever, tween::Loop::Yoyo);
    }
    tween::Fade(img_lines, 1, 0.5f).Owner(this);
}

}  // namespace game
