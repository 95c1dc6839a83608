/*
 * Plays the victory or defeat banner as one tween sequence. ShowPanel() first puts the pictures of
 * the result on the shared images, then StartAnimation() sets the starting pose and lays out
 * opening, hold and closing on one time line. Both results use the same images, so the pictures
 * must be assigned before the animation starts. At the end the caller's callback runs and the
 * panel switches itself off.
 */
#include "game/match/older_modes/screens/match_status_animation_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/home/motion/staging.h"

namespace game {
namespace {

constexpr float kWingOpenDegrees = 80, kWingFoldDegrees = 60;
constexpr float kSmokeTurn = -720, kSmokeElasticity = 0.29f;
constexpr int kSmokeVibrato = 7;
/// When the overlap colour and the glow come in, in seconds from the start.
constexpr float kLateStart = 1;

}  // namespace

REGISTER(MatchStatusAnimationPanel);

void MatchStatusAnimationPanel::ShowPanel(MatchStatus status, std::function<void()> callback) {
    AssignPanelReference(status);
    StartAnimation(status, std::move(callback));
}

void MatchStatusAnimationPanel::ShowPanel(bool victory, std::function<void()> callback) {
    ShowPanel(victory ? MatchStatus::Victory : MatchStatus::Defeat, std::move(callback));
}

void MatchStatusAnimationPanel::AssignPanelReference(MatchStatus status) {
    // Only a defeat takes the defeat pictures; any other status takes the victory ones.
    const MatchStatusAnimationPanelReference& look =
        status == MatchStatus::Defeat ? DefeatRef : VictoryRef;
    // Stops at the shorter list, so an image without a picture of its own keeps the one it had.
    for (size_t i = 0; i < img_LeftSide.size() && i < look.spr_Left.size(); ++i)
        img_LeftSide[i]->SetSprite(look.spr_Left[i]);
    for (size_t i = 0; i < img_RightSide.size() && i < look.spr_Right.size(); ++i)
        img_RightSide[i]->SetSprite(look.spr_Right[i]);
    img_Center->SetSprite(look.spr_Center);
    img_Logo->SetSprite(look.spr_Logo);
    img_BgColor->SetSprite(look.spr_BgColor);
    img_BaseColor->SetSprite(look.spr_BaseColor);
    img_OverlapColor->SetSprite(look.spr_OverlapColor);
    img_statusText->SetSprite(look.spr_StatusText);
}

void MatchStatusAnimationPanel::StartAnimation(MatchStatus status, std::function<void()> callback) {
    // Closing starts at `out`: with the default 1.2 and 2 seconds that is 3.2, and the last wing
    // piece finishes folding at 3.2 + 0.08 + 0.6 = 3.88.
    const float S = setupDuration, V = viewDuration, out = S + V;
    const bool victory = status == MatchStatus::Victory;
    // A banner still playing is stopped first, or two sequences would move the same images.
    seq_MatchStatus.Kill();
    SetActive(true);
    img_Smoke->SetActive(victory);
    img_Glow->SetActive(victory);
    // The previous run left the images faded and folded, so the whole starting pose is set again.
    rect_Center->SetAnchoredPosition(CenterStartPos);
    staging::SetAlpha({img_Center, img_Logo}, 1);
    staging::SetAlpha({img_BgColor, img_BaseColor, img_OverlapColor}, 0);
    img_statusText->node->SetLocalScale(Vec3(0));

    tween::Sequence& s = seq_MatchStatus = tween::NewSequence(this);
    // On the way out the centre moves for S / 3 but fades in the second half of that, so both end
    // together.
    s.Insert(0, tween::AnchorMove(rect_Center, CenterEndPos, S / 3))
        .Insert(out, tween::AnchorMove(rect_Center, CenterStartPos, S / 3))
        .Insert(out + S / 6, tween::Fade(img_Center, 0, S / 6))
        .Insert(out + S / 6, tween::Fade(img_Logo, 0, S / 6));
    // The wings open one piece after another, and fold the same way.
    const float stagger[] = {0, S / 30, S / 15};
    // The limit of 3 matches the entries of `stagger`; unpaired pieces are left out.
    for (size_t i = 0; i < std::min(img_LeftSide.size(), img_RightSide.size()) && i < 3; ++i) {
        for (const auto& [wing, side] :
             {std::pair(img_LeftSide[i], 1.0f), std::pair(img_RightSide[i], -1.0f)}) {
            // The sign mirrors the sides: a left wing turns from 80 to 0 and later to -60, a right
            // one from -80 to 0 and later to 60.
            staging::SetTurn(wing, side * kWingOpenDegrees);
            wing->SetAlpha(0);
            s.Insert(S / 3 + stagger[i], tween::LocalRotate(wing, Vec3(0), S / 2))
                .Insert(S / 3 + stagger[i], tween::Fade(wing, 1, S / 3))
                .Insert(out + stagger[i],
                        tween::LocalRotate(wing, {0, 0, -side * kWingFoldDegrees}, S / 2))
                .Insert(out + stagger[i], tween::Fade(wing, 0, S / 6));
        }
    }
    s.Insert(0, tween::Fade(img_BgColor, 1, S / 3))
        .Insert(S / 3, tween::Fade(img_BaseColor, 1, S / 3))
        .Insert(kLateStart, tween::Fade(img_OverlapColor, 1, S / 3));
    for (const Ref<ui::Image>& colour : {img_BgColor, img_BaseColor, img_OverlapColor})
        s.Insert(out, tween::Fade(colour, 0, S / 3));
    // The text grows at S, after the wings, whose last piece is open at S / 3 + S / 15 + S / 2 =
    // 0.9 S.
    s.Insert(S, tween::Scale(img_statusText, 1.0f, S / 6))
        .Insert(out, tween::Scale(img_statusText, 0.0f, S / 3));
    if (victory) {
        img_Smoke->node->SetLocalScale(Vec3(0));
        img_Smoke->SetAlpha(1);
        img_Glow->SetAlpha(0);
        img_Glow->node->SetLocalScale(Vec3(0));
        // The smoke grows for a full second but fades between S / 3 and 2S / 3, so at the default
        // 1.2 it is gone by 0.8, before reaching full size. These times do not all scale with S.
        s.Insert(0, tween::Scale(img_Smoke, 1.0f, 1))
            .Insert(0, tween::PunchRotation(img_Smoke, {0, 0, kSmokeTurn}, S, kSmokeVibrato,
                                            kSmokeElasticity))
            .Insert(S / 3, tween::Fade(img_Smoke, 0, S / 3))
            .Insert(kLateStart, tween::Scale(img_Glow, 1.0f, S / 3))
            .Insert(kLateStart, tween::Fade(img_Glow, 1, S / 3))
            .Insert(out, tween::Fade(img_Glow, 0, S / 6));
    }
    s.OnComplete([this, callback = std::move(callback)] {
        // The callback may be empty. It runs while the panel is still active.
        if (callback) callback();
        SetActive(false);
    });
}

}  // namespace game
