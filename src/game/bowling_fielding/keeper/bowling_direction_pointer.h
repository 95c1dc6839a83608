#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace game {

class CatchPoint;

/// Chooses the catch point that gives a delivery its line.
class BowlingDirectionPointer : public Behaviour {
public:
    /// Of the side in use.
    Vec3 ballReleasePoint;

    void SetBallReleasePoint(Vec3 point) { ballReleasePoint = point; }
    /// Unset when there is none of that length.
    Ref<CatchPoint> GetCatchPoint(Vec3 pitch, BallLength length, BowlingDirection direction) const;
    /// `keys` ascend, and say how far right of the ball's line each candidate lies.
    static std::optional<size_t> ChooseByKey(std::span<const float> keys,
                                             BowlingDirection direction);
    /// The candidate of each slot that is taken. `visit` hears of each candidate looked at, with
    /// the slot that it took, if any.
    using SlotVisitor = std::function<void(size_t, std::optional<BowlingDirection>)>;
    static std::map<BowlingDirection, size_t> AssignSlots(std::span<const float> keys,
                                                          const SlotVisitor& visit = {});

private:
    /// Their children are the candidates.
    std::vector<Ref<Node>> pointsHolder;

    REFLECT(BowlingDirectionPointer, pointsHolder);
};

}  // namespace game
