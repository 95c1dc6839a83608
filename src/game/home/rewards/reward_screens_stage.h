#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class LeagueCredits;
class LevelUpScreen;
class VictoryUTBoxAnim;

/// The host that the reward screens which nothing opens in play have in scenes of their own. It
/// plays the screen that its scene holds with figures of a real player's match as the scene
/// opens: a level gained, the credits of a league, a prize box opened.
class RewardScreensStage : public Behaviour {
public:
    OptionalRef<LevelUpScreen> levelUp;
    OptionalRef<LeagueCredits> leagueCredits;
    OptionalRef<VictoryUTBoxAnim> prizeBox;

private:
    void Start() override;

    REFLECT(RewardScreensStage, levelUp, leagueCredits, prizeBox);
};

}  // namespace game
