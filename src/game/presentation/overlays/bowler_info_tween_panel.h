#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// A name card that slides in with its words when it is enabled, and out again within four
/// seconds.
class BowlerInfoTweenPanel : public Behaviour {
public:
    void StartTweening();
    /// Back at its start, with its texts unseen.
    void StopTweening();

private:
    void OnEnable() override { StartTweening(); }
    void OnDisable() override { Seq_BowlerInfo.Kill(); }

    Ref<ui::Rect> playerInfoCard;
    Vec2 panelStartPos, panelShowPos;
    std::vector<Ref<ui::Label>> infoTexts;
    tween::Sequence Seq_BowlerInfo;

    REFLECT(BowlerInfoTweenPanel, playerInfoCard, panelStartPos, panelShowPos, infoTexts);
};

}  // namespace game
