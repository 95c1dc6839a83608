/*
 * Runs the league credits show as a chain of routines that share the same slots and images.
 * LeagueCreditsPlayAnimation resets everything and sends the splash across, and LandBadge brings
 * in the badge and then starts the slots, their sounds and the texts side by side. ShowTexts
 * finally raises a flag that lets Update count up the total. Values and titles should be set
 * before the play starts.
 */
#include "game/home/rewards/level_up/league_credits.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/sparks.h"
#include "game/presentation/audio/sound_manager_ui.h"

namespace game {
namespace {

// A count that isn't done by then jumps to the total.
constexpr float kLongestCountSeconds = 5;
constexpr float kReflectionStartX = -500;
constexpr float kBadgeSlide = 200;
const Vec3 kBadgeLandedScale{0.34f, 0.35f, 0.35f};

staging::Graphics TextsOf(const LeagueCredits::Slot& slot) {
    return {slot.texts.begin(), slot.texts.end()};
}

}  // namespace

REGISTER(LeagueCredits);

// The order differs from the arguments: the second value goes last, after both titles. The slot
// needs at least four labels.
void LeagueCredits::SetUpOneSlot(int slot, const Pair& values, const Pair& titles) {
    const auto& texts = slots.at(slot).texts;
    texts.at(0)->SetText(values[0]);
    texts.at(1)->SetText(titles[0]);
    texts.at(2)->SetText(titles[1]);
    texts.at(3)->SetText(values[1]);
}

void LeagueCredits::LeagueCreditsPlayAnimation() {
    ResetLeagueCreditsAnimation();
    tween::Fade(splash_Image, 0.5f, splashImageFadeInSpeed);
    tween::AnchorMoveX(splash_Image->GetRect(), screenWidth * 4, splashTravelSpeed);
    SoundManagerUI::GlowTravelSoundLeagueCredits();
    StartRoutine(LandBadge());
}

void LeagueCredits::ResetLeagueCreditsAnimation() {
    // Comes first, as a routine left from an earlier play would go on animating what is reset
    // here.
    StopAllRoutines();
    for (const Slot& slot : slots) {
        staging::SetScaleX(slot.root, 0);
        staging::SetX(slot.reflection, kReflectionStartX);
        staging::SetAlpha(TextsOf(slot), 0);
        if (&slot == &slots.front()) {
            staging::Fade(slot.images, 0, 0.3f);
        } else {
            staging::SetAlpha(slot.images, 0);
        }
    }
    staging::SetAlpha(resultHeader_Text, 0);
    staging::SetAlpha({splash_Image, badgeBGAnimation_Image, badge_Image, totalCredits_Text}, 0);
    staging::SetX(splash_Image->GetRect(), screenWidth * -10);
    staging::SetX(badgeBGAnimation_Image->GetRect(), screenWidth * -2);
    badgeBGAnimation_Image->node->SetLocalScale(Vec3(0));
    badge_Image->node->SetLocalScale(Vec3(1));
    heading.Reset();

    // With the flag down, Update leaves the total empty until ShowTexts raises it.
    timeDurationForCounting = currentCredits = 0;
    increaseCreditsAnim = false;
    staging::SetAlpha(totalGroup, 0);
    totalCredits_Text->SetText("");
}

// With the default times the plaque sets off at 0.5 s and arrives at 1.1 s. Awaiting the splash's
// fade holds the badge back until 1.5 s, when the splash also ends its journey.
Routine LeagueCredits::LandBadge() {
    co_await Seconds(badgeDelayTime);
    const Ref<ui::Graphic> plaque = badgeBGAnimation_Image;
    tween::AnchorMoveX(plaque->GetRect(), 0, badge_TravelSpeed);
    tween::Fade(plaque, 1, badge_FadeInSpeed);
    tween::Scale(plaque, 1.0f, badge_ScaleInSpeed);
    // Not awaited: its sparks come 1.7 s later, at about 2.2 s, while the plaque springs back to
    // full size.
    StartRoutine(SparkleBadge());

    co_await tween::Fade(splash_Image, 0, 1);
    SoundManagerUI::CommonBadgeFallSound();
    co_await tween::Fade(badge_Image, 1, 0.3f);
    co_await tween::Scale(badge_Image, kBadgeLandedScale, 0.2f);
    co_await tween::Scale(plaque, 0.8f, 0.1f);
    co_await tween::Scale(plaque, 1.0f, 0.2f);
    // Relative, so it slides 200 units from where it stands before it snaps to the reference
    // point.
    co_await tween::LocalMoveX(plaque, kBadgeSlide, 0.6f).Relative();
    co_await tween::LocalMove(plaque, badgeReferencePoint->LocalPosition(), 0.1f);

    heading.Play();
    StartRoutine(OpenSlots());
    StartRoutine(SoundSlots());
    StartRoutine(ShowTexts());
}

Routine LeagueCredits::SparkleBadge() {
    co_await Seconds(1.7f);
    wood_Particles->Play();
    co_await Seconds(0.5f);
    tween::LocalMove(glareOnBadge_Rect, referenceGlareOnBadge_Rect->LocalPosition(), 2).Loops(2);
}

// Two rhythms run at once. With the defaults the third reflection starts after 2 * 0.12 = 0.24 s,
// but the third slot opens after 2 * 0.3 = 0.6 s, because each opening is awaited.
Routine LeagueCredits::OpenSlots() {
    tween::Sequence reflections = tween::NewSequence(this);
    for (const Slot& slot : slots) {
        reflections.Append(tween::LocalMoveX(
            slot.reflection, slotFlashTargetPosition->LocalPosition().x, slotReflectionAnimSpeed));
    }
    for (const Slot& slot : slots) co_await tween::ScaleX(slot.root, 1, slotFadeAnimSpeed);
}

Routine LeagueCredits::SoundSlots() {
    for (size_t i = 0; i < slots.size(); ++i) {
        co_await Seconds(0.1f);
        SoundManagerUI::LeagueCreditsSlotFlashSound();
    }
}

Routine LeagueCredits::ShowTexts() {
    co_await Seconds(0.2f);
    // Nothing is awaited in the loop, so all slots fade in together.
    for (const Slot& slot : slots) {
        staging::Fade(TextsOf(slot), 1, slot.fadeTextAnimSpeed);
        staging::Fade(slot.images, 1, slot.fadeTextAnimSpeed);
    }
    staging::Fade(resultHeader_Text, 1, 0.3f);
    co_await Seconds(0.3f);

    // Raised with the sound, which Update stops when the count ends.
    increaseCreditsAnim = true;
    SoundManagerUI::TextScrambleEffectSoundPlay();
    staging::Fade(totalGroup, 1, textFadeInDuration);
    tween::Fade(totalCredits_Text, 1, textFadeInDuration);
}

void LeagueCredits::Update() {
    if (!increaseCreditsAnim) return;
    timeDurationForCounting += Time::Delta();
    // One credit per frame, so the pace depends on the frame rate. At 60 frames a second 240
    // credits take 4 s, while 1000 would reach only about 300 before the 5 s limit ends the count.
    if (currentCredits < totalCredits) ++currentCredits;

    if (currentCredits < totalCredits && timeDurationForCounting < kLongestCountSeconds) {
        totalCredits_Text->SetText(text::Number(currentCredits, "F0"));
        return;
    }
    // Shows the exact total, also when it has a fraction or the time ran out. A total of zero gets
    // here in the first frame.
    totalCredits_Text->SetText(text::Number(totalCredits));
    increaseCreditsAnim = false;
    SoundManagerUI::TextScrambleEffectSoundStop();
}

}  // namespace game
