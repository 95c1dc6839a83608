/*
 * Runs the popup for a new level as one timeline with fixed start times, after a reset that hides
 * everything and reads the level from the store. The endless turning of the glow is started by the
 * timeline but lives outside it, so it has to be stopped separately.
 */
#include "game/home/rewards/level_up/xp_level_up_animation.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(XPLevelUp_Animation);

void XPLevelUp_Animation::Start_Animation() {
    Reset();
    ORVA_SoundManager::Play_LevelUpXPSelected();

    // Adds to the member sequence, so it may be called only after the new sequence has been
    // assigned below.
    const auto appear = [this](float at, const staging::Graphics& graphics) {
        for (const auto& graphic : graphics) sequence.Insert(at, tween::Fade(graphic, 1, 0.25f));
    };
    sequence = tween::NewSequence(this);
    sequence.Delay(0.15f);
    // Times count from the end of the 0.15 s delay. The popup grows from 0.5 to 1.1 between 0.25
    // and 0.6 s, then settles at 1 between 0.75 and 0.9 s; the rank repeats this from 1 s on. The
    // reward button accepts presses from 2 s.
    sequence.Insert(0, tween::Fade(img_Bg, 0.85f, 0.25f))
        .Insert(0.25f, tween::Scale(img_popup, 1.1f, 0.35f))
        .Insert(0.25f, tween::Fade(txts_labels.at(0), 1, 0.35f))
        .Insert(0.75f, tween::Scale(img_popup, 1.0f, 0.15f))
        .Insert(1, tween::Scale(img_Rank_Next, 1.1f, 0.25f))
        .Insert(1.25f, tween::Scale(img_Rank_Next, 1.0f, 0.25f))
        .InsertCallback(1.25f, [this] { TurnGlow(); })
        .Insert(1.6f, tween::AnchorMoveY(btn_Continue->GetRect(), 0, 0.5f))
        .InsertCallback(2, [this] { btn_OpenReward->SetInteractable(true); });
    appear(0.25f, {img_popup});
    // The headline is in this list as well, but its own fade has ended by 0.6 s, so it is already
    // opaque here.
    appear(0.8f, txts_labels);
    appear(1, {img_Rank_Next, txt_Rank_next, img_Glow});
    appear(1.35f, {img_Line, img_Line_2});
    appear(1.6f, {btn_Continue, txt_Continue});
}

void XPLevelUp_Animation::Reset() {
    // Killing the sequence does not reach the glow's loop, which a callback created on its own.
    // Without the second kill, each replay would add another turn to the glow.
    sequence.Kill();
    tween::Kill(img_Glow->node);
    txt_Rank_next->SetText(std::to_string(DataBankManager::Instance()->Get_XPLevel_VRD()));
    btn_OpenReward->SetInteractable(false);

    img_Bg->SetColor(kClear);
    for (const auto& picture :
         {img_popup, img_Line, img_Glow, img_Line_2, img_Rank_Next, btn_Continue}) {
        picture->SetColor(kWhite.WithAlpha(0));
    }
    staging::SetAlpha({txt_Rank_next, txt_Continue}, 0);
    staging::SetAlpha(txts_labels, 0);
    img_popup->node->SetLocalScale(Vec3(0.5f));
    img_Rank_Next->node->SetLocalScale(Vec3(0.5f));
    btn_Continue->GetRect()->SetAnchoredPosition({0, -150});
}

// Each round adds 45 degrees to the last in half a second, a full turn in 4 seconds. Linear easing
// and incremental loops keep it even, with no jump back between rounds.
void XPLevelUp_Animation::TurnGlow() {
    tween::LocalRotate(img_Glow, {0, 0, -45}, 0.5f)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(tween::kForever, tween::Loop::Incremental);
}

}  // namespace game
