#include "game/presentation/overlays/bowler_info_tween_panel.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f, kLeaveAt = 3.5f;

}  // namespace

REGISTER(BowlerInfoTweenPanel);

void BowlerInfoTweenPanel::StartTweening() {
    StopTweening();
    Seq_BowlerInfo = tween::NewSequence(this);
    Seq_BowlerInfo.Insert(0, tween::AnchorMove(playerInfoCard, panelShowPos, kSlideSeconds))
        .Insert(kLeaveAt, tween::AnchorMove(playerInfoCard, panelStartPos, kSlideSeconds));
    // The words come in with the card: faded in after it had landed, the card stood half a second
    // as "Now bowling" over an empty plate, which a player took for a bowler without a name.
    for (const Ref<ui::Label>& text : infoTexts) {
        Seq_BowlerInfo.Insert(0, tween::Fade(text, 1, kSlideSeconds));
    }
}

void BowlerInfoTweenPanel::StopTweening() {
    Seq_BowlerInfo.Kill();
    playerInfoCard->SetAnchoredPosition(panelStartPos);
    for (const Ref<ui::Label>& text : infoTexts) text->SetAlpha(0);
}

}  // namespace game
