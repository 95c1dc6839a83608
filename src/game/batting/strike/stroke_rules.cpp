/*
 * Holds the rules that take a stroke from timing and odds to a type of path, a result and the
 * verdict shown for it. RowOf picks the row of odds, RunAt draws a run from it, and CandidatesFor
 * lists the types that this run allows. Caps and a Tally decide whether boundaries are still among
 * them. Apart from the counts in a Tally, nothing is remembered between calls.
 */
#include "game/batting/strike/stroke_rules.h"

namespace game::stroke_rules {

// An unknown type gives no kind, and Tally::IsBelow then allows no boundary.
MaybeKind KindOf(std::string_view bowlingType) {
    if (bowlingType == "fast") return BowlerKind::Fast;
    if (bowlingType == "medfast") return BowlerKind::Medium;
    if (bowlingType == "offspin" || bowlingType == "legspin") return BowlerKind::Spin;
    return std::nullopt;
}

// Only the spellings that differ are handled here, so "fast" and the rest still go through KindOf.
MaybeKind WorldCupKindOf(std::string_view bowlingType) {
    if (bowlingType == "medium") return BowlerKind::Medium;
    if (bowlingType == "off spin" || bowlingType == "leg spin") return BowlerKind::Spin;
    return KindOf(bowlingType);
}

Caps CapsFor(const PlayerOutputMatrix& model, int grade, MaybeKind kind, int extraFours,
             int extraSixes) {
    constexpr int kGrades = 4;
    if (grade < 0 || grade >= kGrades) return {};
    Caps caps{{model.four.ForGrade(grade) + extraFours}, {model.six.ForGrade(grade) + extraSixes}};
    // Without a kind only the totals are filled in.
    if (!kind) return caps;
    const BowlingTypeBoundaryCaping& against = kind == BowlerKind::Fast     ? model.fast
                                               : kind == BowlerKind::Medium ? model.medium
                                                                            : model.spin;
    caps.fours.againstKind = against.four.ForGrade(grade) + extraFours;
    caps.sixes.againstKind = against.six.ForGrade(grade) + extraSixes;
    return caps;
}

// Strictly below: a cap of 3 allows the third boundary and refuses the fourth. Both the total and
// the count against this kind must have room.
bool Tally::IsBelow(Cap cap, MaybeKind kind) const {
    return kind && total < cap.total && against[static_cast<size_t>(*kind)] < cap.againstKind;
}

void Tally::Count(MaybeKind kind) {
    ++total;
    if (kind) ++against[static_cast<size_t>(*kind)];
}

// The default gives row 0 to Perfect.
int RowOf(ActionTime actionTime) {
    using enum ActionTime;
    switch (actionTime) {
        case Good:
        case Okay: return 1;
        case Early:
        case Late: return 2;
        case TooLate: return 3;
        default: return 0;
    }
}

// Adds up percentages until they reach the draw. With 20, 30 and 50, draws of 0 to 20 give the
// first run, 21 to 50 the second and the rest the third. If rounding leaves the sum short, the
// last run is taken; an empty row gives 0.
int RunAt(const FinalValueMatrix& row, int draw) {
    float sum = 0;
    for (const auto& [run, probability] : row.probabilityMatrix) {
        sum += probability;
        if (draw == 0 || sum >= static_cast<float>(draw)) return run;
    }
    return row.probabilityMatrix.empty() ? 0 : row.probabilityMatrix.back().run;
}

// What the earlier cases refuse ends as a one, two or three: a capped boundary, a six along the
// ground, or a lofted 0.
std::vector<BallpathType> CandidatesFor(int run, bool isLoft, bool mayHitFour, bool mayHitSix) {
    using enum BallpathType;
    if (run == -1) return {FielderCatch};
    if (run == 0 && !isLoft) return {Dot};
    if (run == 1) return {Single};
    if (run == 2) return {Double};
    if (run == 3) return {Triple};
    if (run == 4 && mayHitFour) return {Four};
    if (run == 6 && isLoft && mayHitSix) return {Sixer};
    return {Single, Double, Triple};
}

StrikeResult ResultOf(BallpathType type) {
    using enum BallpathType;
    using enum StrikeResult;
    switch (type) {
        case Dot: return bp0_defense;
        case Single: return bp1_loft;
        case Double: return bp2_loft;
        case Triple: return bp3_loft;
        case Four: return bp4_oneboune;
        case Sixer: return bp6_flat;
        case BowlerCatch: return bp_bowlerCatch;
        case FielderCatch: return bp_FielderCatch;
        case FuserBoundaryCatchPath: return bp_FuserCatch;
        default: return bp_unconnected;
    }
}

Verdict VerdictOn(StrikeResult result, ActionTime timing, bool fourWasCutOff, bool catchIsDropped) {
    Verdict verdict = VerdictByResult(result, timing, fourWasCutOff, catchIsDropped);
    // The bar's marker stands where the press fell, in the stretch of its grade: the word names
    // that grade, whatever the stroke made of it, so that the word and the marker say the same.
    // The result rates the direction.
    if (timing >= ActionTime::TooEarly && timing <= ActionTime::TooLate) verdict.grade = timing;
    return verdict;
}

Verdict VerdictByResult(StrikeResult result, ActionTime timing, bool fourWasCutOff,
                        bool catchIsDropped) {
    using Direction = ShotDirectionStatus;
    // Must come first, since the result of a four that was cut off is still a four and would be
    // rated perfect.
    if (fourWasCutOff) return {ActionTime::Okay};
    if (IsFour(result) || IsSix(result)) return {ActionTime::Perfect, Direction::Perfect};
    const int runs = RunsWithoutBoundary(result);
    // A two or three scored off a dropped catch rates the direction as poor.
    if (runs > 1)
        return {runs == 2 ? ActionTime::Okay : ActionTime::Good,
                catchIsDropped ? Direction::Poor : Direction::Good};
    if (runs == 1 || result == StrikeResult::bp_bowlerCatch ||
        result == StrikeResult::bp_FielderCatch)
        return {ActionTime::Good, Direction::Poor};
    return {timing == ActionTime::TooLate ? ActionTime::Okay : timing};
}

}  // namespace game::stroke_rules
