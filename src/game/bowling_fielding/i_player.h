#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace game {

/// A character's role, and who last threw the ball.
enum class PlayerType { Batsman, Bowler, Fielder, WicketKeeper, Umpire, AllRounder, None };

/// What batsmen, bowlers and fielders have in common.
class IPlayer {
public:
    virtual Ref<Node> Avatar() const = 0;
    /// What cameras look at: the head.
    virtual Ref<Node> LookTarget() const = 0;
    /// Levelled in a normalised pot.
    virtual MatchPlayer GetProfile() const = 0;
    virtual void UpdateProfile(const MatchPlayer& profile) = 0;
    /// Where a throw aims while he guards the stumps.
    virtual Vec3 GetBallThrowTarget() const = 0;

protected:
    virtual ~IPlayer() = default;
};

}  // namespace game
