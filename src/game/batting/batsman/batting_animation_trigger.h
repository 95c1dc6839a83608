#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Batsman;

/// On a batsman's animated figure: passes the events of its clips on.
class BattingAnimationTrigger : public Behaviour {
public:
    void AnimationClipFrame(std::string animationName);
    /// The World Cup's last cut-scene is over.
    void CallResultPage();

private:
    OptionalRef<Batsman> batsman;

    REFLECT(BattingAnimationTrigger, batsman, AnimationClipFrame, CallResultPage);
};

}  // namespace game
