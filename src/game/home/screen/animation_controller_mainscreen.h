#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Rect;
}  // namespace engine::ui

namespace game {

/// The home screen's decoration: its edges fly in one after another, the play button shines, and
/// the team's icon floats.
class AnimationController_Mainscreen : public Behaviour {
public:
    void Animate_PlayButton();
    void Start_TeamButtonAnimation();
    /// Backwards, the edges leave and the top bar alone comes back.
    void Play_MainScreen_Animation(bool _canPlayForward, std::function<void()> OnComplete = {});

private:
    void Awake() override;
    void BuildFlyIn();

    /// They move by their pivots, so they may lie inside panels that move by their positions.
    Ref<ui::Rect> rt_TopPanel, rt_DownPanel, rt_LeftSide, rt_RightSide;
    Ref<ui::Rect> img_TeamIcon;
    Ref<Node> img_TeamiconShadow;
    Ref<ui::Image> img_PlayButton;
    tween::Sequence m_Sequence_Mainscreen, m_Sequence_PlayButton;

    REFLECT(AnimationController_Mainscreen, rt_TopPanel, rt_DownPanel, rt_LeftSide, rt_RightSide,
            img_TeamIcon, img_TeamiconShadow, img_PlayButton);
};

}  // namespace game
