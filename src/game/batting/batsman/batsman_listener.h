#pragma once

#include <string>

#include "game/batting/batting_enums.h"
#include "game/prelude.h"

namespace game {

class Ball;

/// Takes what a batsman's figure reports, the hits on its body and the events of its clips, in
/// a scene whose batsman is not the match's `Batsman`.
class BatsmanListener {
public:
    virtual void BodyHit(Ref<Ball> ball, BodyPart part, Vec3 hitPosition) = 0;
    virtual void BattingAnimationTrigger(const std::string& animationName) = 0;

protected:
    ~BatsmanListener() = default;
};

}  // namespace game
