/*
 * Reveals the page in stages, where the awaited tween of each stage holds back the next one.
 */
#include "game/tournaments/results/animations/result_page_animation.h"

#include "engine/ui/image.h"

namespace game {

REGISTER(ResultPageAnimation);

Routine ResultPageAnimation::Play() {
    tween::Fill(TeamFlg, 1, 1);
    tween::Fill(OppoFlg, 1, 1);
    // At 1.3 seconds this outlasts the two flag fills of 1 second, so both flags are full before
    // the texts begin.
    co_await tween::Fade(Bg, 1, 1.3f);

    tween::Fill(SmallFlg, 1, 0.1f);
    staging::Fade({TeamName, Result, score}, 1, 1);
    co_await tween::Fade(Over, 1, 1);

    for (const auto& [button, caption] :
         {std::pair(Button1, Button1Txt), std::pair(Button2, Button2Txt)}) {
        if (!button->ActiveInHierarchy()) continue;
        tween::Scale(button, 1.0f, 1);
        tween::Fade(caption, 1, 1);
    }
}

}  // namespace game
