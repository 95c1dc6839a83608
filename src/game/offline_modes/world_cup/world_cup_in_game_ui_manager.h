#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// The World Cup's own screens in the match scene.
class WorldCupInGameUIManager : public Behaviour {
public:
    static inline Ref<WorldCupInGameUIManager> instance;

    Ref<Node> WcBowlerStats, stadiumRotaionViewCam, ScoreCardObj, SuperOverTxt;
    /// A batsman has been picked, and has not walked in yet.
    bool showIntro = false;

    /// Shows the ground and the fixture until the first batsman is picked.
    void GameStartUIHandler();
    void OnGameOver() { onGameOver.Raise(); }

private:
    void Awake() override { instance = this; }

    Ref<Node> MatchVenuePanel;
    Signal<> onGameOver;

    REFLECT(WorldCupInGameUIManager, WcBowlerStats, stadiumRotaionViewCam, ScoreCardObj,
            SuperOverTxt, MatchVenuePanel, onGameOver);
};

}  // namespace game
