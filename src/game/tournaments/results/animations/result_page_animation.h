#pragma once

#include "game/home/motion/staging.h"

namespace engine::ui {
class Image;
}

namespace game {

/// Brings in a result page when it starts: the flags, then the texts, then the buttons.
class ResultPageAnimation : public Behaviour {
private:
    void Start() override { StartRoutine(Play()); }
    Routine Play();

    Ref<ui::Image> TeamFlg, OppoFlg, SmallFlg, Bg;
    Ref<ui::Graphic> TeamName, Result, score, Over, Button1Txt, Button2Txt;
    Ref<Node> Button1, Button2;

    REFLECT(ResultPageAnimation, TeamFlg, OppoFlg, SmallFlg, Bg, TeamName, Result, score, Over,
            Button1Txt, Button2Txt, Button1, Button2);
};

}  // namespace game
