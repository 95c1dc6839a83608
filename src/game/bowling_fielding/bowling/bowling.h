#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_director.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/bowling/striker_source.h"
#include "game/prelude.h"

namespace game {

class Ball;
class BallPath;
class BattingController;
class BowlingController;
class CatchPoint;
class PitchTarget;
enum class BallVariation;

/// One way of bowling: its speeds, its pitch targets and the path that carries its deliveries.
class Bowling : public Behaviour {
public:
    using BowlingType = game::BowlingType;
    using Pool = std::vector<Ref<PitchTarget>>;

    struct BowlingDirections {
        BallVariation option{};
        std::vector<BowlingDirection> directions;

        REFLECT(BowlingDirections, option, directions);
    };

    BowlingType bowlingType{};
    BowlingSide defBowlingSide{};
    Ref<BallPath> ballpath;
    /// Factors on the path's time.
    float speed = 1, minSpeed = 1, maxSpeed = 1;
    /// The last computer delivery's share of `maxSpeed`.
    float speedPercentage = 0;
    /// In the nets, one ball in `noBallProbablity` is a no-ball.
    bool noBall = false;
    int noBallProbablity = 0;
    bool overrideBowlingPitchPoint = false;
    OptionalRef<PitchTarget> forcePitchTarget;
    BallVariation selectedBowlingOption{};
    /// Of the last delivery.
    Vec3 pitch;
    Ref<CatchPoint> target;

    void Initialize();
    BowlingType GetBowlingType() const { return bowlingType; }
    BowlingSide GetDefaultBowlingSide() const { return defBowlingSide; }
    Ref<BallPath> GetBallPath() const { return ballpath; }
    std::vector<BallVariation> GetBowlingOptions() const;
    void SelectBowlingOption(BallVariation option) { selectedBowlingOption = option; }
    /// Of the selected variation.
    const std::vector<BowlingDirection>& GetDirections() const;

    void SetSpeedRatio(float ratio) { speed = math::Lerp(minSpeed, maxSpeed, ratio); }
    /// The computer bowls a little slower than that.
    void SetSpeedRatio_FYRLive(float ratio);

    Ref<PitchTarget> GetRandomPitchTarget() const { return Choose(randomPitchTargets); }
    Ref<PitchTarget> GetBouncerPitchTarget() const;
    Ref<PitchTarget> GetSwingBowlingTarget();
    Ref<PitchTarget> GetOffSpinBowlingTarget() const;
    Ref<PitchTarget> GetLegSpinBowlingTarget() const;
    Ref<PitchTarget> GetWicket_Bowled_PitchTarget() const { return Choose(bowledPitchTargets); }
    Ref<PitchTarget> GetWicket_OFOffsideCatch_PitchTarget() const;
    Ref<PitchTarget> GetWicket_OFLegsideCatch_PitchTarget() const;
    Ref<PitchTarget> GetWicket_OFStraightCatch_PitchTarget() const;

    /// Sends the ball from where it is, over the pitch point, to the keeper.
    virtual void Bowl(Ref<Ball> ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint);
    /// The same delivery on a path of its own, which a copy of the ball can follow while
    /// `ballpath` carries another; the last delivery stays the one that the match bowled.
    void Bowl(Ref<Ball> ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint, Ref<BallPath> path);

private:
    /// Of the side that bats: the live match's, or net practice's.
    BallLength StrikerBallLength() const;
    bool IsStrikerLeftHanded() const;
    bool IsComputerBowling() const;
    /// The forced target, if there is one.
    Ref<PitchTarget> Choose(const Pool& pool) const;
    Ref<PitchTarget> SpinTarget(const Pool& ordinary, const Pool& special) const;
    void SetSwing();

    std::vector<BowlingDirections> directions;
    OrderedMap<BallVariation, std::vector<BowlingDirection>> optionDirectionList;
    Pool randomPitchTargets, randomOffsidePitchTargets, randomLegsidePitchTargets;
    Pool bowledPitchTargets, bouncerPitchTargets;
    Pool ofCatchOffSidePitchTargets, ofCatchLegSidePitchTargets, ofCatchStraightPitchTargets;
    Pool OffSpinRandomPitchTargets, OffSpinSpecialPitchTargets;
    Pool LegSpinRandomPitchTargets, LegSpinSpecialPitchTargets;
    /// The tutorial's first three balls.
    Pool ftue_LeftHandPitch, ftue_RightHandPitch;
    int iBallCountForFTUE = 0;
    // The live match's sides; a scene without them gives its own, which take their place.
    OptionalRef<BowlingController> bowlingController;
    OptionalRef<BattingController> battingController;
    OptionalRef<BowlingDirector> director;
    OptionalRef<StrikerSource> strikerSource;

    REFLECT(Bowling, bowlingType, defBowlingSide, ballpath, minSpeed, maxSpeed, noBall,
            noBallProbablity, overrideBowlingPitchPoint, forcePitchTarget, directions,
            randomPitchTargets, randomOffsidePitchTargets, randomLegsidePitchTargets,
            bowledPitchTargets, bouncerPitchTargets, ofCatchOffSidePitchTargets,
            ofCatchLegSidePitchTargets, ofCatchStraightPitchTargets, OffSpinRandomPitchTargets,
            OffSpinSpecialPitchTargets, LegSpinRandomPitchTargets, LegSpinSpecialPitchTargets,
            ftue_LeftHandPitch, ftue_RightHandPitch, bowlingController, battingController, director,
            strikerSource);
};

}  // namespace game
