#pragma once

#include "engine/scene/behaviour.h"
#include "game/batting/batsman/batsman_listener.h"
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
    /// The live match's batsman, or the listener of a scene without one.
    OptionalRef<Batsman> batsman;
    OptionalRef<BatsmanListener> listener;

    REFLECT(BattingAnimationTrigger, batsman, listener, AnimationClipFrame, CallResultPage);
};

}  // namespace game
