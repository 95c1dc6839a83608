#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace game {

class Ball;

/// Brings a new batsman in. He is not shown walking out: play goes on at once.
class BatsmanEnterCutScene : public Behaviour {
public:
    using BATSMAN_ENTER_FINISH_CALLBACK = std::function<void()>;

    /// Puts the ball out of sight, and calls back before it returns.
    void StartBatsmenEnterScene(const Asset<Sprite>& flag, const MatchPlayer& batsman,
                                const BATSMAN_ENTER_FINISH_CALLBACK& callback);

private:
    Ref<Ball> ball;

    REFLECT(BatsmanEnterCutScene, ball);
};

}  // namespace game
