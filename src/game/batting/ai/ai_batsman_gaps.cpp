// The choice of a stroke by the gaps in the field.

#include "game/batting/ai/ai_batsman.h"
#include "game/batting/ai/ai_batting_controller.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utility.h"
#include "game/match/stumps/stump_controller.h"

namespace game {
namespace {

/// Degrees that a stroke keeps from a fielder.
constexpr float kSafeAngle = 45;
// The comparison is strict, so it takes six in-fielders for a four to count as threaded along the
// ground.
constexpr int kCrowdedInField = 5;

/// What each number of runs needs, most first. Ones and twos are first tried at an out-fielder.
struct RunPlan {
    // Also the key into runs for the strike result, so a number listed here needs an entry there.
    int runs;
    FieldType field;
    // In degrees. Only ChooseAmongGaps tests it; a side with no fielder or a single one is not
    // measured against it.
    float minimumGap;
};
// The order is the fallback order: the first plan that yields a shot ends the search, so smaller
// scores are tried only after the larger ones fail.
constexpr RunPlan kRunPlans[] = {{6, FieldType::OutField, 60},
                                 {4, FieldType::All, 30},
                                 {3, FieldType::All, 20},
                                 {2, FieldType::InField, 10},
                                 {1, FieldType::InField, 5}};

GapSide Other(GapSide side) {
    return side == GapSide::Left ? GapSide::Right : GapSide::Left;
}

/// Too fine to be played on purpose.
bool IsRisky(float angle) {
    // The bounds are strict: 30 is refused, while 0, 40 and 315 pass.
    return (angle > 0 && angle < 40) || (angle > 315 && angle < 360);
}

/// Where to play on a side that has one fielder, at that angle.
std::pair<float, float> WindowBeside(float fielder, GapSide side) {
    // The coin decides which side of the fielder to play. With a fielder at 100 on the right,
    // heads gives 45 to 55; tails finds 145 past the square window and gives 145 to 180.
    const bool heads = Utility::Probablity(0, 2);
    const float below = fielder - kSafeAngle, above = fielder + kSafeAngle;
    if (side == GapSide::Right) {
        if (fielder > 45 && heads) return {45, below};
        return above < 135 ? std::pair(above, 135.0f)
                           : std::pair(above < 180 ? above : fielder, 180.0f);
    }
    // The left works the same way between 180 and 315. With a fielder at 280, heads gives 225 to
    // 235, and tails gives 180 to 235 because 325 is beyond 315.
    if (below > 225 && heads) return {225, below};
    return above < 315 ? std::pair(above, 315.0f)
                       : std::pair(180.0f, below > 180 ? below : fielder);
}

}  // namespace

// Fills in the result as well as the angle and strokes, since the aiming helpers leave the result
// to their caller. An empty return means that no stroke suited the ball, so callers must check it.
std::optional<AIBatsman::GapShot> AIBatsman::GetGapAnglePlayTypes(Vec3 pitch, BallLength ballLength,
                                                                  int wantedRuns) const {
    if (wantedRuns == kEdge) return Defend(ballLength, StrikeResult::bp_nick);
    const Node& figure = *batsman->node;
    // The side on which the ball pitches, seen from the batsman, is the side tried first. A ball
    // dead in line gives 0 and counts as Right.
    const Opening opening{
        Utility::AngleDir(figure.Forward(), pitch - figure.Position(), figure.Up()) > 0
            ? GapSide::Left
            : GapSide::Right,
        ballLength};
    // Drawn once and kept, because GetInfluencedRuns uses random numbers and could answer
    // differently for each plan.
    const int wanted = battingController->aiBattingController->GetInfluencedRuns(wantedRuns);

    for (const RunPlan& plan : kRunPlans) {
        // Plans above the wanted runs are passed over, unless PlayableRuns rates the want at 6 or
        // more; then the search starts from the six whatever the number.
        if (PlayableRuns(wanted) < 6 && plan.runs > wanted) continue;
        std::optional<GapShot> shot =
            plan.runs <= 2 ? AimAtFielder(opening, FieldType::OutField) : std::nullopt;
        // Must be noted before the next step, which may fill the same variable with a shot at a
        // gap. Only a single aimed at an out-fielder is forced to roll.
        const bool isPushed = shot && plan.runs == 1;
        if (!shot) shot = AimAtGap(opening, plan.field, plan.runs == 6, plan.minimumGap);
        if (!shot) continue;
        const bool isThreaded =
            plan.runs == 4 &&
            battingController->fielderController->fieldingProfile->InFieldCount() > kCrowdedInField;
        shot->result = isPushed     ? StrikeResult::bp1_rolling
                       : isThreaded ? StrikeResult::bp4_rolling
                                    : Random().Pick(runs.at(plan.runs));
        return shot;
    }
    // Reached when no plan gave a shot, or when each was above the wanted runs. The batsman then
    // blocks or plays towards an in-fielder for a single.
    if (!Utility::Probablity(0, 3)) return Defend(ballLength, StrikeResult::bp0_defense);
    std::optional<GapShot> shot = AimAtFielder(opening, FieldType::InField);
    if (shot) shot->result = Random().Pick(runs.at(1));
    return shot;
}

std::optional<AIBatsman::GapShot> AIBatsman::AimAtGap(Opening opening, FieldType field, bool isLoft,
                                                      float minimumGap) const {
    // The ball's own side comes first; the other is searched only if that one gives no shot or a
    // risky one.
    for (const GapSide side : {opening.side, Other(opening.side)}) {
        const auto& gaps = battingController->fielderController->GetFieldingGapAngles(
            batsman->isLeftHand, field, side);
        const std::optional<GapShot> shot = TryGapAnglePlayTypes(opening, gaps, isLoft, minimumGap);
        if (shot && !IsRisky(shot->shotAngle)) return shot;
    }
    return std::nullopt;
}

std::optional<AIBatsman::GapShot> AIBatsman::TryGapAnglePlayTypes(
    Opening opening, const std::vector<FieldingGapAngle>& gaps, bool isLoft,
    float minimumGap) const {
    // The square region on the ball's side, used whole when no gap is listed.
    std::pair<float, float> window =
        opening.side == GapSide::Right ? std::pair(45.0f, 135.0f) : std::pair(225.0f, 315.0f);
    if (!gaps.empty()) {
        const FieldingGapAngle& first = gaps.front();
        // Several gaps, or one closed by a fielder at each end, offer real openings to compare.
        // What remains is a single gap with at most one fielder known.
        if (gaps.size() > 1 || (first.fielder1 && first.fielder2))
            return ChooseAmongGaps(opening.length, gaps, isLoft, minimumGap);
        // Has to precede the window below, which reads this fielder's position.
        if (!first.fielder1) return std::nullopt;
        window = WindowBeside(
            FielderController::FindAngle(batsman->node->Position(), first.fielder1->Position()),
            opening.side);
    }
    // Interpolating makes any angle between the two ends possible, not just the ends themselves.
    return ShotAt(opening.length, math::Lerp(window.first, window.second, Random().Value()),
                  isLoft);
}

std::optional<AIBatsman::GapShot> AIBatsman::ChooseAmongGaps(
    BallLength length, const std::vector<FieldingGapAngle>& gaps, bool isLoft,
    float minimumGap) const {
    // A random start with wrap-around tries each gap at most once without favouring the first.
    // With three gaps and a start of 2 the order is 2, 0, 1.
    const size_t start = Random().Range(0, static_cast<int>(gaps.size()));
    for (size_t i = 0; i < gaps.size(); ++i) {
        const FieldingGapAngle& gap = gaps[(start + i) % gaps.size()];
        // Mirroring for a left-hander can reverse the ends, so they are sorted before the lookup.
        // The braces matter: this overload returns copies, while the two-argument one could leave
        // references to dead temporaries.
        const auto [from, to] = std::minmax({MirroredFor(batsman->isLeftHand, gap.fromAngle),
                                             MirroredFor(batsman->isLeftHand, gap.toAngle)});
        const std::vector<PlayType> playTypes =
            OfKind(battingController->GetShotsForAngles(length, from, to), isLoft);
        if (gap.wide < minimumGap || playTypes.empty()) continue;
        // A gap of more than half the circle leaves room to vary the aim by up to 45 degrees. The
        // limits on gapAngle keep the varied angle within 0 to 360.
        if (gap.wide > 180 && gap.gapAngle > kSafeAngle && gap.gapAngle < 360 - kSafeAngle) {
            if (auto shot =
                    ShotAt(length, gap.gapAngle + Random().Range(-kSafeAngle, kSafeAngle), isLoft))
                return shot;
        }
        // Also the fallback when the varied angle had no stroke. These strokes suit the gap as a
        // whole, and the gap itself travels with the shot.
        return GapShot{gap.gapAngle, playTypes, gap};
    }
    return std::nullopt;
}

std::vector<float> AIBatsman::FielderAngles(FieldType field, GapSide side) const {
    const FielderController& fielders = *battingController->fielderController;
    std::vector<float> angles;
    // Any type but OutField reads the in-field, All included.
    for (const auto& [angle, fielder] : field == FieldType::OutField
                                            ? fielders.GetOutfieldAngles(batsman->isLeftHand, side)
                                            : fielders.GetInfieldAngles(batsman->isLeftHand, side))
        angles.push_back(angle);
    return angles;
}

std::optional<AIBatsman::GapShot> AIBatsman::AimAtFielder(Opening opening, FieldType field) const {
    for (const GapSide side : {opening.side, Other(opening.side)}) {
        std::vector<float> angles = FielderAngles(field, side);
        // Drops fielders within 45 degrees of 0 on either side; exactly 45 and 315 stay.
        std::erase_if(angles, [](float angle) { return angle < 45 || angle > 315; });
        // The first side with a fielder left settles it: if ShotAt finds no stroke there, the
        // result is empty and the other side is not tried. These shots are kept on the ground.
        if (!angles.empty()) return ShotAt(opening.length, Random().Pick(angles), false);
    }
    return std::nullopt;
}

// Mirrors the angle only to look up strokes; the shot carries the angle as it was passed in. The
// result is left for the caller to set.
std::optional<AIBatsman::GapShot> AIBatsman::ShotAt(BallLength length, float angle,
                                                    bool isLoft) const {
    std::vector<PlayType> playTypes = OfKind(
        battingController->GetShotsForAngles(length, MirroredFor(batsman->isLeftHand, angle)),
        isLoft);
    if (playTypes.empty()) return std::nullopt;
    return GapShot{angle, std::move(playTypes)};
}

std::optional<AIBatsman::GapShot> AIBatsman::Defend(BallLength length, StrikeResult result) const {
    // A narrow band just off 0, where the gap search would call the angle risky.
    const float angle = Random().Range(0.1f, 12.5f);
    std::vector<PlayType> playTypes = battingController->GetShotsForAngles(length, angle);
    if (!playTypes.empty()) return GapShot{angle, std::move(playTypes), std::nullopt, result};
    log::Error("Error: Suitable playtypes is null");
    return std::nullopt;
}

std::vector<PlayType> AIBatsman::OfKind(std::vector<PlayType> playTypes, bool isLoft) const {
    // Filters by exclusion: a lofted shot drops what is listed as a ground stroke, and the
    // reverse. A type in neither list therefore passes both ways.
    std::erase_if(playTypes, [&](PlayType type) {
        return Holds(isLoft ? battingController->strokePlayTypes : battingController->loftPlayTypes,
                     type);
    });
    return playTypes;
}

// Returns false when there is no fielder to aim at or no stroke for the angle. No shot is started
// then, but strikeResult has already been changed.
bool AIBatsman::GetOut(Vec3 pitch, Vec3 target, BallLength ballLength) {
    using enum StrikeResult;
    strikeResult = Random().Pick(outResults);
    // The line of the ball overrules the draw: one on the stumps is missed or bowls him, and one
    // off them cannot bowl him, so that result becomes a catch.
    if (battingController->stumpController->IsStumpBall(target, MidStumpPosition)) {
        strikeResult = Utility::Probablity(0, 2) ? bp_unconnected : bp_bowled;
    } else if (strikeResult == bp_bowled) {
        strikeResult = bpCatch_outfield;
    }

    // The deep is targeted only if both sides have an out-fielder; otherwise the in-fielders of
    // both sides are used.
    const bool isDeepManned = !FielderAngles(FieldType::OutField, GapSide::Left).empty() &&
                              !FielderAngles(FieldType::OutField, GapSide::Right).empty();
    std::vector<float> angles;
    for (const GapSide side : {GapSide::Left, GapSide::Right})
        std::ranges::copy(
            FielderAngles(isDeepManned ? FieldType::OutField : FieldType::InField, side),
            std::back_inserter(angles));
    const std::optional<GapShot> shot =
        angles.empty() ? std::nullopt : ShotAt(ballLength, Random().Pick(angles), false);
    if (shot) StartShot(Random().Pick(shot->playTypes), shot->shotAngle, pitch, target);
    return shot.has_value();
}

}  // namespace game
