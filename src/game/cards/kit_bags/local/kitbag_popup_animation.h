#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// The entry of the local slot's popup. Its parts rest at the origins of their parents.
class KitbagPopup_Animation : public Behaviour {
public:
    void Start_Animation();

private:
    /// Fades a part in as it slides home from `from`.
    void JoinSlide(const Ref<ui::Group>& part, Vec2 from, float seconds);
    void Idle();

    Ref<ui::Image> panel_BG, img_Shine, img_lines;
    Ref<ui::Group> img_popup, rt_Kitbag, cardCount_UI, timer_UI, btn_Unlock, btn_OpenByCash,
        btn_WatchVideo, btn_Close;
    tween::Sequence m_sequence;

    REFLECT(KitbagPopup_Animation, panel_BG, img_Shine, img_lines, img_popup, rt_Kitbag,
            cardCount_UI, timer_UI, btn_Unlock, btn_OpenByCash, btn_WatchVideo, btn_Close,
            Start_Animation);
};

}  // namespace game
