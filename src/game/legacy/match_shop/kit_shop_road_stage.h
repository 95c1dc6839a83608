#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace game {

/// The kit shop as a player meets it (`--classic --scene Staged/KitShopMatch`): the test series
/// from its set-up, through its squad and into its match against the computer, whose kit shop is
/// then staged (`Staged/MatchShop`) as soon as the first ball is ready. It goes with the player
/// along that road and ends where the road leaves it.
class KitShopRoadStage : public Behaviour {
public:
    /// The scenes between the set-up and the match, where the stage waits.
    static bool OnTheRoad(const std::string& scene);

private:
    void Start() override;
    void Update() override;
    void OnSceneLoaded(const std::string& scene, scenes::Mode mode);

    bool inMatch = false, staged = false;

    REFLECT(KitShopRoadStage);
};

}  // namespace game
