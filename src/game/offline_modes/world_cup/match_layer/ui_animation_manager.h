#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// Brings one of the panels before a World Cup match in, the first time that it is shown, and takes
/// it out again.
class UIAnimationManager : public Behaviour {
public:
    enum class PanelCheck { GameSceneIntro1, GameSceneIntro2, BatsmanSelection, Result };

    /// The two exits. The panel is hidden afterwards, and `onExited` raised.
    void SlideVertically();
    void ZoomOut();

private:
    void Start() override;
    void SlideVerticalOrgPos();
    void OnEntered();
    void OnExited();
    Vec3 SlideOffset() const;

    float animationDuration = 0.5f, exitanimduration = 0.5f;
    /// Half of the slide, in widths of the panel.
    float OffsetValue = 0.35f;
    PanelCheck panelCheck{};
    /// These fade in, and that fills, once the panel has arrived.
    std::vector<Ref<ui::Graphic>> fadingIn;
    OptionalRef<ui::Image> WorldCupImage;
    Signal<> onExited;
    bool leaving = false;

    REFLECT(UIAnimationManager, animationDuration, exitanimduration, OffsetValue, panelCheck,
            fadingIn, WorldCupImage, onExited);
};

}  // namespace game
