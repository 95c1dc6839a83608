#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Rect;
}  // namespace engine::ui

namespace game {

/// How the profile card opens, which it does whenever it is shown, and closes.
class Animator_ProfileData : public Behaviour {
public:
    /// The closing has run its course, or another panel hid the card while it closed.
    Signal<> onClosed;

    void Start_Animation(bool _canPlayForward);

private:
    void OnEnable() override { Start_Animation(true); }
    void OnDisable() override;
    void BuildSequence();
    void SlideIn(const std::vector<Ref<ui::Rect>>& rows, float from, float secondsApart);
    Routine Close();

    Ref<ui::Image> img_bg, img_popup;
    /// These slide in by their pivots, from beyond the card's edges.
    Ref<ui::Rect> rt_TopPanel, rt_ProfileInfo_LeftSide, rt_ProfileInfo_RightSide;
    std::vector<Ref<ui::Rect>> rt_Stats_Left, rt_Stats_Right;

    tween::Sequence m_Sequence_InfoData;
    RoutineHandle closing;
    bool isClosing = false;

    REFLECT(Animator_ProfileData, onClosed, img_bg, img_popup, rt_TopPanel, rt_ProfileInfo_LeftSide,
            rt_ProfileInfo_RightSide, rt_Stats_Left, rt_Stats_Right, Start_Animation);
};

}  // namespace game
