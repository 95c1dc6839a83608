#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

struct MatchPlayer;

/// Introduces a new batsman and his skills for a few seconds.
class BatsmanCard : public Behaviour {
public:
    void Show(const MatchPlayer& player);

private:
    void Hide() { anim_BatsmenData->SetTrigger("Exit"); }

    Ref<Animator> anim_BatsmenData;
    Ref<ui::Label> txt_SelectedBatsmenName, txt_SelectedBatsmenLevel, txt_SelectedBatsmenJNo;
    Ref<ui::Image> img_SelectedBatsmenPic, img_SelectedBatsmenGrade;
    /// Against fast, medium, slow, spin and swing bowling.
    std::vector<Ref<ui::Image>> skillBars;

    REFLECT(BatsmanCard, anim_BatsmenData, txt_SelectedBatsmenName, txt_SelectedBatsmenLevel,
            txt_SelectedBatsmenJNo, img_SelectedBatsmenPic, img_SelectedBatsmenGrade, skillBars,
            Hide);
};

}  // namespace game
