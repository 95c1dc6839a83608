/*
 * Runs two animations of a card popup, the opening and the upgrade celebration, on the one
 * sequence `motion`. Both begin with Stop, which discards the old sequence and puts back what an
 * interrupted run may have left changed. The celebration is laid out in advance by AddCharge,
 * AddStrike and AddReturn, which insert tweens and callbacks at absolute times on the same clock.
 * Its effects are created anew for each run.
 */
#include "game/cards/info/card_info_animation.h"

#include "engine/tween/ease.h"
#include "engine/ui/sparks.h"
#include "engine/ui/turntable.h"
#include "game/cards/effects/sound_effect.h"
#include "game/cards/records/card_levels.h"
#include "game/presentation/audio/stored_volume.h"

namespace game {

REGISTER(CardInfo_Animation);

namespace {

// Seconds into the celebration.
constexpr float kChargeAt = 2, kStrikeAt = 4, kThunderAt = 4.55f, kReturnAt = 5.85f;

}  // namespace

// Kills the sequence before destroying the effects, because its tweens and callbacks still refer
// to them.
void CardInfo_Animation::Stop() {
    motion.Kill();
    motion = tween::NewSequence(this);
    Destroy(ps_Thunder);
    Destroy(ps_Vortex);
    m_Card->node->SetLocalScale(Vec3(1));
    popup->GetRect()->SetAnchoredPosition({});
    // A popup without an upgrade button has none of the parts used below.
    if (!btn_Upgrade) return;
    source_Charge->Stop();
    btn_Upgrade->SetAlpha(1);
    // The celebration disables the button and enables it again only on completion, so a run cut
    // short would leave it dead.
    btn_Upgrade->SetInteractable(true);
    txt_UpgradeCount->SetAlpha(1);
}

void CardInfo_Animation::StartAniamtion() {
    // Must precede the starting poses, since it resets the popup's position and the card's scale
    // itself.
    Stop();
    panel_BG->SetColor(kClear);
    popup->SetAlpha(0);
    popup->node->SetLocalScale(Vec3(0.5f));
    m_Card->GetRect()->SetAnchoredPosition({-520, 0});
    m_Sliders->GetRect()->SetAnchoredPosition({250, 0});

    motion.Insert(0, tween::Fade(panel_BG, 0.75f, 0.5f).Ease(Ease::Linear))
        .Insert(0, tween::Scale(popup, 1.15f, 0.35f))
        .Insert(0, tween::Fade(popup, 1, 0.35f))
        .Insert(0.5f, tween::Scale(popup, 1.0f, 0.25f))
        .Insert(0.5f, tween::AnchorMoveX(m_Card->GetRect(), pos_cardCenter.x, 0.5f))
        .Insert(0.5f, tween::AnchorMoveX(m_Sliders->GetRect(), 0, 0.5f));
    for (const Ref<ui::Group>& group : {m_Card, m_Sliders, all_Buttons}) {
        group->SetAlpha(0);
        motion.Insert(0.5f, tween::Fade(group, 1, 0.25f));
    }
    // The tweens above span one second, the last ending at 0.5 + 0.5, and so play in half a
    // second.
    motion.TimeScale(2);
}

void CardInfo_Animation::Start_UpgradeAnimation(CardLevel grade, int level,
                                                std::function<void()> onFinished) {
    Stop();
    // A grade without levels borrows the first template. The lists are indexed by grade, and at()
    // throws if one is too short.
    const size_t effect = card_levels::HasLevels(grade) ? static_cast<size_t>(grade) : 0;
    ps_Thunder = Instantiate(thunderTemplates.at(effect), spot_ThunderGrade);
    ps_Vortex = Instantiate(vortexTemplates.at(effect), spot_VortexGrade);
    ps_Vortex->SetActive(true);
    // Starts full, as the charge drains it to 0.
    fillbar_Upgrade->SetFillAmount(1);
    btn_Upgrade->SetInteractable(false);

    // The card's move starts at 0.5 and lasts 2 - 0.5 = 1.5 seconds, so it reaches the centre just
    // as the charge begins.
    motion.Insert(0, tween::Fade<ui::Label>(txt_UpgradeCount, 0, 0.5f))
        .Insert(0, tween::Fade<ui::Group>(btn_Upgrade, 0, 0.5f))
        .Insert(0, tween::AnchorMoveY(m_Sliders->GetRect(), -150, 0.5f))
        .Insert(0, tween::Fade(m_Sliders, 0, 0.5f))
        .Insert(0.5f, tween::AnchorMove(m_Card->GetRect(), {}, kChargeAt - 0.5f));
    // Needs the vortex created above, because it looks up the vortex's components while the
    // sequence is being built.
    AddCharge();
    AddStrike(level);
    AddReturn();
    motion.OnComplete([this, onFinished] {
        btn_Upgrade->SetAlpha(1);
        btn_Upgrade->SetInteractable(true);
        if (onFinished) onFinished();
    });
}

void CardInfo_Animation::AddCharge() {
    constexpr float kSeconds = kStrikeAt - kChargeAt;
    const Ref<ui::Turntable> whirl = ps_Vortex->Get<ui::Turntable>();
    const Ref<ui::Sparks> sparks = ps_Vortex->GetInChildren<ui::Sparks>();
    // Keeps the starting speed and rate by value, so that each step scales the originals and not
    // its own last result. At factor 2 the whirl turns 4 times as fast with twice the sparks; at
    // the final 3 it is 9 and 3 times.
    const auto quicken = [whirl, sparks, speed = whirl->speed, rate = sparks->rate](float factor) {
        whirl->speed = speed * factor * factor;
        sparks->rate = rate * factor;
    };
    motion
        .InsertCallback(kChargeAt,
                        [this] {
                            source_Charge->SetVolume(EffectsVolume());
                            source_Charge->Play();
                        })
        .Insert(kChargeAt, tween::Fill<ui::Image>(fillbar_Upgrade, 0, kSeconds))
        .Insert(kChargeAt,
                tween::ShakePosition(m_Card, 0.2f, {5, 5, 0}).Loops(10, tween::Loop::Yoyo))
        .Insert(kChargeAt, tween::Scale(m_Card, 0.975f, 0.25f).Loops(5, tween::Loop::Yoyo))
        .Insert(kChargeAt, tween::Number(whirl, 1, 3, kSeconds, quicken));
}

// The card swells from 4 to 4.25 seconds, when the new level appears at its largest size. It
// shrinks again from 4.4 to 4.55 and so lands exactly on the thunder.
void CardInfo_Animation::AddStrike(int level) {
    // Counted from the thunder's start, so it outlasts the sequence unless Stop removes it sooner.
    constexpr float kThunderLifetime = 5;
    motion.Insert(kStrikeAt, tween::Scale(m_Card, 1.2f, 0.25f))
        .InsertCallback(kStrikeAt + 0.25f,
                        [this, level] {
                            // The quickening tween ended at 4 seconds, so it no longer touches the
                            // whirl.
                            Destroy(ps_Vortex);
                            txt_cardLeve->SetText(std::to_string(level));
                            PlayEffect(source_Drop);
                            source_Charge->Stop();
                        })
        .Insert(kThunderAt - 0.15f, tween::Scale(m_Card, 1.0f, 0.15f).Ease(Ease::Linear))
        .InsertCallback(kThunderAt,
                        [this] {
                            ps_Thunder->SetActive(true);
                            Destroy(ps_Thunder, kThunderLifetime);
                        })
        .Insert(kThunderAt,
                tween::ShakePosition(popup, 0.15f, {15, 15, 0}, 15).Loops(2, tween::Loop::Yoyo))
        .InsertCallback(kThunderAt + 0.3f, [this] { PlayEffect(source_thunder); });
}

// The sliders move back while still transparent and fade in on arrival. That last fade ends at
// 5.85 + 0.5 + 0.25 = 6.6 seconds, which sets when onFinished is called.
void CardInfo_Animation::AddReturn() {
    motion.InsertCallback(kReturnAt - 0.5f, [this] { PlayEffect(source_CardSlide); })
        .Insert(kReturnAt, tween::Fade<ui::Label>(txt_UpgradeCount, 1, 0.5f))
        .Insert(kReturnAt, tween::AnchorMove(m_Card->GetRect(), {-320, 0}, 0.5f))
        .Insert(kReturnAt, tween::AnchorMoveY(m_Sliders->GetRect(), 0, 0.5f))
        .Insert(kReturnAt + 0.5f, tween::Fade(m_Sliders, 1, 0.25f));
}

}  // namespace game
