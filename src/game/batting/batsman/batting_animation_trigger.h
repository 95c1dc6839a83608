#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class Batsman;
class NetPracticeBatsman;

/// On a batsman's animated figure: passes the events of its clips on.
class BattingAnimationTrigger : public Behaviour {
public:
    void AnimationClipFrame(std::string animationName);
    /// The World Cup's last cut-scene is over.
    void CallResultPage();

private:
    OptionalRef<Batsman> batsman;
    OptionalRef<NetPracticeBatsman> netPracticeBatsman;

    REFLECT(BattingAnimationTrigger, batsman, netPracticeBatsman, AnimationClipFrame,
            CallResultPage);
};

}  // namespace game
