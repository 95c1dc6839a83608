#pragma once

#include "game/home/motion/staging.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// A popup that announces the user's new level.
class XPLevelUp_Animation : public Behaviour {
public:
    void Start_Animation();

private:
    void Reset();
    void TurnGlow();

    Ref<ui::Graphic> img_Bg, img_popup, img_Line, img_Line_2, img_Glow, img_Rank_Next;
    Ref<ui::Graphic> btn_Continue, txt_Continue;
    Ref<ui::Label> txt_Rank_next;
    Ref<ui::Button> btn_OpenReward;
    /// The first is the headline.
    staging::Graphics txts_labels;
    tween::Sequence sequence;

    REFLECT(XPLevelUp_Animation, img_Bg, img_popup, img_Line, img_Line_2, img_Glow, img_Rank_Next,
            btn_Continue, txt_Continue, txt_Rank_next, btn_OpenReward, txts_labels,
            Start_Animation);
};

}  // namespace game
