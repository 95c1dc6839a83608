/*
 * Picks the hand that holds the ball during a clip, and the ball's offset in it. The clip decides
 * first; who is catching and whether the ball has pitched count only for clips with no grip of
 * their own.
 */
#include "game/bowling_fielding/fielding/ball_grip.h"

namespace game {

Vec3 BallGrip::Offset() const {
    switch (kind) {
        case Kind::Right: return {-0.001f, 0.057f, 0.011f};
        case Kind::Left: return {-0.0099f, -0.08f, -0.0085f};
        case Kind::LeftRunning: return {-0.009f, -0.073f, 0.011f};
    }
    // The three kinds have returned by now; this serves a value outside the enumeration.
    return {};
}

BallGrip BallGrip::For(FielderAnimation clip, bool onBowler, bool hasPitched) {
    using enum FielderAnimation;
    using enum Kind;
    switch (clip) {
        // Listed clips override both flags: BarrelRollStop stays left-handed even for the bowler.
        case Pick_One_Hand_L:
        case AerialAssault:
        case BarrelRollStop: return {Left};
        case InfieldRunningCatch: return {LeftRunning};
        case FielderCelebration7:
        case InfieldDiveCatch:
        case InfieldLeftCatch:
        case Birdcatcher:
        case SoaringSpear:
        case FruityDive:
        case FlyingSquirrelFinesse:
        case SideflipParade:
        case SupermanSnag:
        case ShutoutSilencer:
        case RocketSlider:
        case FusorOutFieldPembryCatch:
        case KneelingSlider: return {Right};
        default: break;
    }
    // Catch_UpperHand, for example, gives Left, but Right once the ball has pitched.
    const bool right = onBowler || hasPitched || clip == Catch_And_Celebrate ||
                       clip == Catch_And_Celebrate2 || clip == Catch_And_Celebrate3;
    return {right ? Right : Left};
}

}  // namespace game
