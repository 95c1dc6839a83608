/*
 * Picks a ball path that fits a wanted run value, a stroke and the placing of the fielders. Find
 * chooses a search by run value; each search describes a kind of path and passes it, with a test,
 * down through Matching or InGaps to First, which walks the sorted holders. Callers should read
 * outcome and pathAngle after Find, since a search may change the run value and a found path has
 * its holder's angle, not the stroke's.
 */
#include "game/batting/strike/path_search.h"

#include "game/bowling_fielding/field_setting/fielder_controller.h"

namespace game {
namespace {

using Type = BallpathType;
using Flight = Ballpathbehaviour;
using To = BallpathDestination;

/// Degrees from the stroke within which a path to a fielder, or to his stunt, must lie.
constexpr float kFielderWindow = 35, kStuntWindow = 20;

bool IsStunt(const BallPath& path) {
    return path.pickingType == PickupAnimType::FixedStunt ||
           path.pickingType == PickupAnimType::DynamicStunt;
}

}  // namespace

PathSearch::PathSearch(std::vector<Ref<ShotDestinationHolder>> list, const FielderController& field,
                       Stroke stroke)
    : holders(std::move(list)), field(field), stroke(stroke) {
    // First takes the first path that passes, so this order is what makes it the nearest one.
    // Holders equally far away keep the order they came in.
    std::ranges::stable_sort(
        holders, {}, [&](const auto& holder) { return std::abs(holder->angle - stroke.angle); });
}

Ref<BallPath> PathSearch::Find(int runs) {
    outcome = runs;
    // This must come before the next test, which turns away every value below kCaught, and so the
    // keeper and slip catches too. A plain catch also needs a lofted stroke.
    if (runs == kCaughtByBowler) return FindBowlerCatch();
    if (runs < kCaught || (runs == kCaught && !stroke.isLoft)) return nullptr;
    if (IsDefenseSwipe(stroke.angle)) {
        // A stroke in the defensive arc scores nothing whatever was asked for: Find(4) at 10
        // degrees looks for a defensive path and leaves outcome at 0.
        outcome = 0;
        return WithoutStunt({Type::Defense, Flight::Rolling, To::Bowler});
    }
    switch (runs) {
        case kCaught: return FindCatch();
        case 0: return FindDot();
        case 1: return FindRun(Type::Single);
        case 2: return FindRun(Type::Double);
        case 4: return FindFour();
        case 6:
            return stroke.isLoft ? WithoutStunt({Type::Sixer, Flight::Direct, To::Boundary})
                                 : nullptr;
        default: return nullptr;
    }
}

Ref<BallPath> PathSearch::FindDot() {
    const Kind bouncing{Type::Dot, Flight::OnePitch, To::Infield},
        rolling{Type::Dot, Flight::Rolling, To::Infield};
    if (!stroke.againstField) return Any(bouncing);
    if (stroke.isLoft) return WithFielders(bouncing);
    // A fielder's stunt is preferred, but it must lie within 20 degrees of the stroke; the
    // fallback accepts any fielder within 35.
    const Ref<BallPath> saved = WithPickingType(rolling, PickupAnimType::FixedStunt);
    return saved ? saved : WithFielders(rolling);
}

Ref<BallPath> PathSearch::FindRun(BallpathType type) {
    const Kind kind{type, stroke.isLoft ? Flight::OnePitch : Flight::Rolling, To::Outfield};
    if (!stroke.againstField) return Any(kind);
    if (stroke.isLoft) {
        // A lofted two against the field is played as a single, so Find(2) leaves outcome at 1
        // even when no path is found.
        outcome = 1;
        return WithFielders({Type::Single, Flight::OnePitch, To::Outfield});
    }
    const Ref<BallPath> fielded = WithFielders(kind);
    return fielded ? fielded : InGaps(kind);
}

Ref<BallPath> PathSearch::FindFour() {
    const Kind rolling{Type::Four, Flight::Rolling, To::Boundary};
    if (!stroke.isLoft) return stroke.againstField ? InGaps(rolling) : Any(rolling);
    // The draw only decides whether a double pitch is tried first; a failed search still falls
    // back to one pitch.
    const Ref<BallPath> twice = Random().Range(0, 10) > 4
                                    ? nullptr
                                    : InGaps({Type::Four, Flight::DoublePitch, To::Boundary});
    return twice ? twice : InGaps({Type::Four, Flight::OnePitch, To::Boundary});
}

Ref<BallPath> PathSearch::FindBowlerCatch() {
    const bool dives = IsLegSide(stroke.angle);
    // This is compared for equality with the holder's angle, so only a holder set to exactly that
    // value can match. A stroke at 100 degrees needs 170 and the dive; one at 200 needs 190 or
    // 160.9, depending on the bowler's side.
    const float target = dives ? 170 : stroke.bowlerOnLeft ? 190 : 160.9f;
    const StuntType stunt =
        dives ? StuntType::Bowler_RightDive_Catch : StuntType::HeadBothHands_Infield_Catch;
    return Matching({Type::Catch, Flight::Direct, To::Bowler},
                    [&](const BallPath& path, float angle) {
                        return angle == target && path.stunType == stunt;
                    });
}

Ref<BallPath> PathSearch::FindCatch() {
    const Kind near{Type::Catch, Flight::Direct, To::Infield},
        deep{Type::Catch, Flight::Direct, To::Outfield};
    Ref<BallPath> path;
    std::pair<float, float> bowlersWindow{120, 240};
    // Only this one stunt type is accepted here, near before deep, and the early return keeps
    // outcome from turning into a catch by the bowler.
    if (stroke.cannotBeOut) {
        path = WithStuntType(near, StuntType::HeadBothHands_Infield_Catch);
        return path ? path : WithStuntType(deep, StuntType::HeadBothHands_Infield_Catch);
    }
    if (field.outFieldersCount > 3) {
        path = FindDeepCatch();
    } else {
        path = Random().Range(0, 10) < 5 ? WithFielders(deep)
                                         : WithPickingType(near, PickupAnimType::FixedStunt);
        bowlersWindow = {150, 200};
    }
    if (stroke.againstField) bowlersWindow = {90, 270};
    if (!path) path = WithFielders(near);
    // Finding no path can still yield a catch: the result is null, but outcome tells the caller
    // that the bowler takes it. Both ends of the window are excluded. With three out-fielders, a
    // stroke at 210 degrees lies outside 150 to 200 and stays kCaught, while againstField widens
    // the window to 90 to 270 and hands it to the bowler.
    if (!path && stroke.angle > bowlersWindow.first && stroke.angle < bowlersWindow.second)
        outcome = kCaughtByBowler;
    return path;
}

Ref<BallPath> PathSearch::FindDeepCatch() {
    const Kind deep{Type::Catch, Flight::Direct, To::Outfield};
    Ref<BallPath> path = WithPickingType(deep, PickupAnimType::DynamicStunt);
    // The bowler ranks below a diving out-fielder but above the other deep catches, and is tried
    // only for strokes between 120 and 240 degrees.
    if (!path && stroke.angle > 120 && stroke.angle < 240) path = FindBowlerCatch();
    if (!path) path = WithPickingType(deep, PickupAnimType::FixedStunt);
    if (!path) path = WithFielders(deep);
    return path ? path
                : WithPickingType({Type::Catch, Flight::Direct, To::Infield},
                                  PickupAnimType::FixedStunt);
}

Ref<BallPath> PathSearch::First(const Test& accepts) {
    for (const auto& holder : holders) {
        for (const auto& path : holder->ballPaths) {
            if (!path || !accepts(*path, holder->angle)) continue;
            // Set only on success, so a failed search leaves the angle of any earlier find in
            // place.
            pathAngle = holder->angle;
            return path;
        }
    }
    return nullptr;
}

Ref<BallPath> PathSearch::Matching(Kind kind, const Test& accepts) {
    return First([&](const BallPath& path, float angle) {
        return path.ballPathType == kind.type && path.ballBehaviour == kind.behaviour &&
               path.ballPathDestination == kind.destination && accepts(path, angle);
    });
}

Ref<BallPath> PathSearch::Any(Kind kind) {
    return Matching(kind, [](const BallPath&, float) { return true; });
}

Ref<BallPath> PathSearch::WithoutStunt(Kind kind) {
    return Matching(kind, [](const BallPath& path, float) { return !IsStunt(path); });
}

Ref<BallPath> PathSearch::WithFielders(Kind kind) {
    return Matching(kind, [&](const BallPath&, float angle) {
        return HasFielder(kind, angle, kFielderWindow);
    });
}

Ref<BallPath> PathSearch::WithPickingType(Kind kind, PickupAnimType picking) {
    return Matching(kind, [&](const BallPath& path, float angle) {
        return path.pickingType == picking && HasFielder(kind, angle, kStuntWindow);
    });
}

Ref<BallPath> PathSearch::WithStuntType(Kind kind, StuntType stunt) {
    return Matching(kind, [&](const BallPath& path, float angle) {
        return path.stunType == stunt && HasFielder(kind, angle, kStuntWindow);
    });
}

Ref<BallPath> PathSearch::InGaps(Kind kind) {
    return First([&](const BallPath& path, float angle) {
        // The destination in kind is not compared here, and no window limits the angle: a path
        // qualifies anywhere on the stroke's side of the pitch, nearest first.
        if (path.ballPathType != kind.type || path.ballBehaviour != kind.behaviour ||
            IsStunt(path) || IsLegSide(angle) != IsLegSide(stroke.angle))
            return false;
        // A ball in the air clears the in-field.
        return !field.IsOutfielderInAngle(angle) &&
               (kind.behaviour != Flight::Rolling || !field.IsInfielderInAngle(angle));
    });
}

bool PathSearch::HasFielder(Kind kind, float holderAngle, float window) const {
    // The window is measured from the stroke, but the fielder is looked for at the holder's angle.
    // For a stroke at 100 degrees, a holder at 125 passes the window of 35 and fails that of 20.
    if (std::abs(holderAngle - stroke.angle) > window) return false;
    return kind.destination == To::Infield ? field.IsInfielderInAngle(holderAngle)
                                           : field.IsOutfielderInAngle(holderAngle);
}

}  // namespace game
