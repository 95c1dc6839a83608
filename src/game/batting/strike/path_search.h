#pragma once

#include <functional>
#include <vector>

#include "game/batting/ball/shot_destination_holder.h"

namespace game {

class FielderController;

/// Looks for a path for the computer's stroke, in the directions nearest to it first.
class PathSearch {
public:
    /// Run values that stand for a dismissal.
    static constexpr int kCaught = -1, kCaughtByBowler = -2, kCaughtByKeeper = -3,
                         kCaughtAtSlip = -4;

    struct Stroke {
        float angle = 0;
        bool isLoft = false;
        /// Prefers paths that run to a fielder, or through a gap, as their runs call for.
        bool againstField = false;
        /// A no-ball or a free hit.
        bool cannotBeOut = false;
        bool bowlerOnLeft = false;
    };

    /// The run value may change on the way; the angle is that of the path found.
    int outcome = 0;
    float pathAngle = 0;

    PathSearch(std::vector<Ref<ShotDestinationHolder>> holders, const FielderController& field,
               Stroke stroke);

    /// Unset when nothing fits.
    Ref<BallPath> Find(int runs);

    static bool IsDefenseSwipe(float angle) {
        return (angle > 350 && angle <= 360) || (angle >= 0 && angle < 16);
    }
    static bool IsLegSide(float angle) { return angle > 0 && angle < 180; }

private:
    struct Kind {
        BallpathType type;
        Ballpathbehaviour behaviour;
        BallpathDestination destination;
    };
    using Test = std::function<bool(const BallPath& path, float holderAngle)>;

    Ref<BallPath> First(const Test& accepts);
    Ref<BallPath> Matching(Kind kind, const Test& accepts);
    Ref<BallPath> Any(Kind kind);
    Ref<BallPath> WithoutStunt(Kind kind);
    Ref<BallPath> WithFielders(Kind kind);
    Ref<BallPath> WithPickingType(Kind kind, PickupAnimType picking);
    Ref<BallPath> WithStuntType(Kind kind, StuntType stunt);
    Ref<BallPath> InGaps(Kind kind);
    bool HasFielder(Kind kind, float holderAngle, float window) const;

    Ref<BallPath> FindDot();
    Ref<BallPath> FindRun(BallpathType type);
    Ref<BallPath> FindFour();
    Ref<BallPath> FindBowlerCatch();
    Ref<BallPath> FindCatch();
    Ref<BallPath> FindDeepCatch();

    std::vector<Ref<ShotDestinationHolder>> holders;
    const FielderController& field;
    Stroke stroke;
};

}  // namespace game
