/*
 * Computes the odds of each result for a batsman facing a bowler, in four timing bands. Each
 * `CalculateOutput` reduces the two players to one whole number, the difference in rank plus the
 * mean difference in skill. `RowsAt` then interpolates between the model's rows and derives the
 * later bands from the first. For special shots the batsman's skills are raised before the same
 * path is taken.
 */
#include "game/batting/outcome/timing_rows.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/batting/outcome/normalization.h"
#include "game/batting/outcome/special_shot_set.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/find.h"
#include "game/offline_modes/world_cup/cricket_player.h"

namespace game::timing_rows {
namespace {

constexpr int kTimingBands = 4;
/// The difference in strength that the model's two outer rows stand for.
constexpr float kRowSpan = 100;
// The order matters, because `AssignValue` raises the first three entries of a band: here out, 0
// and 1, and for lofted shots out, 6 and 1.
constexpr std::array kStrokeRuns{-1, 0, 1, 2, 3, 4};
constexpr std::array kLoftRuns{-1, 6, 1, 2, 3, 4};

/// The two players' skills in one kind of bowling.
struct Contest {
    float batting, bowling;
};

/// The batsman's mean advantage over the kinds that the bowler can bowl.
int SkillTerm(std::initializer_list<Contest> contests) {
    float batting = 0, bowling = 0;
    int kinds = 0;
    for (const Contest& contest : contests) {
        // A kind that the bowler lacks is left out on both sides; otherwise the batsman's skill in
        // it would count as pure advantage.
        if (contest.bowling == 0) continue;
        batting += contest.batting;
        bowling += contest.bowling;
        ++kinds;
    }
    // The total is cut to a whole number before a whole-number division: 25.8 over two kinds gives
    // 25 and then 12. A bowler with no kinds gives 0 / 1, so the term is 0.
    return math::TruncateToInt(batting - bowling) / std::max(kinds, 1);
}

std::optional<FinalOutputMatrix> RowsAt(int difference, bool isLoft,
                                        const PlayerOutputMatrix& model) {
    const auto& rows = isLoft ? model.loftOutputData : model.strokeOutputData;
    if (rows.size() < 3) {
        log::Error("The pot's outcome model has {} rows instead of three", rows.size());
        return std::nullopt;
    }
    const OutputValueMatrix &stronger = rows[0], &weaker = rows[1], &equal = rows[2];

    FinalValueMatrix band;
    for (const int run : isLoft ? kLoftRuns : kStrokeRuns) {
        const float even = equal.GetProbabilityForRun(run);
        float slope = 0;
        // A run that the stronger row does not list keeps a slope of 0, and so stays at its value
        // in the equal row at any difference.
        if (FindBy(stronger.probabilityMatrix, &OutputValueMatrixProbability::run, run)) {
            // Each side of 0 has its own slope, and both meet at the equal row. With 30 in the
            // stronger row, 10 in the equal and 5 in the weaker, a difference of 50 gives 0.2 * 50
            // + 10 = 20, and -50 gives 0.05 * -50 + 10 = 7.5. Past 100 the line simply goes on:
            // 150 gives 40.
            slope = (difference > 0 ? stronger.GetProbabilityForRun(run) - even
                                    : even - weaker.GetProbabilityForRun(run)) /
                    kRowSpan;
        }
        band.probabilityMatrix.push_back({run, slope * difference + even});
    }

    FinalOutputMatrix bands;
    for (int i = 0; i < kTimingBands; ++i) {
        // The band is stored before it is shifted, so the first keeps the interpolated odds and
        // the fourth has been shifted three times. An entry of 20 among the first three runs 20,
        // 25, 30, 35; a later one runs 20, 15, 10, 5.
        bands.finalOutputData.push_back(band);
        band.AssignValue(1, band.probabilityMatrix);
    }
    return bands;
}

}  // namespace

std::optional<FinalOutputMatrix> CalculateOutput(const MatchPlayer& batsman,
                                                 const MatchPlayer& bowler, bool isLoftDrive,
                                                 const PlayerOutputMatrix& model) {
    // Grade and level weigh the same here: one grade more offsets one level less.
    const int rank = (batsman.levelNo + batsman.gradeVal) - (bowler.levelNo + bowler.gradeVal);
    const int skill = SkillTerm({{batsman.bat_Fast, bowler.bow_Fast},
                                 {batsman.bat_Medium, bowler.bow_Medium},
                                 {batsman.bat_Slow, bowler.bow_Slow},
                                 {batsman.bat_Spin, bowler.bow_Spin},
                                 {batsman.bat_Swing, bowler.bow_Swing}});
    return RowsAt(rank + skill, isLoftDrive, model);
}

std::optional<FinalOutputMatrix> CalculateOutput(const CricketPlayer& batsman,
                                                 const CricketPlayer& bowler, bool isLoftDrive,
                                                 const PlayerOutputMatrix& model) {
    const PlayerCurrentSkill &bat = batsman.PlayerSkills, &bowl = bowler.PlayerSkills;
    // Only the levels are compared for these players; no grade enters the sum.
    const int rank = batsman.cardProperties.currentLevel - bowler.cardProperties.currentLevel;
    const int skill = SkillTerm({{bat.bt_perf_fast, bowl.bow_tech_fast},
                                 {bat.bt_perf_med, bowl.bow_tech_med},
                                 {bat.bt_perf_slow, bowl.bow_tech_slow},
                                 {bat.bt_perf_spin, bowl.bow_tech_spin},
                                 {bat.bt_perf_swing, bowl.bow_tech_swing}});
    return RowsAt(rank + skill, isLoftDrive, model);
}

std::optional<FinalOutputMatrix> CalculateOutputSpecialShots(MatchPlayer batsman,
                                                             const MatchPlayer& bowler,
                                                             bool isLoftDrive,
                                                             const PlayerOutputMatrix& model,
                                                             float pitchIncrement) {
    // `batsman` is a copy, so the raise lasts for this one calculation. Level and grade stay as
    // they are, and only the skill term moves.
    for (float* skill : {&batsman.bat_Fast, &batsman.bat_Medium, &batsman.bat_Slow,
                         &batsman.bat_Spin, &batsman.bat_Swing}) {
        *skill = PercentageCalc(pitchIncrement, batsman.gradeVal, *skill);
    }
    return CalculateOutput(batsman, bowler, isLoftDrive, model);
}

float PitchIncrement(std::span<const DropShotsProperty> shots, std::string_view animName,
                     std::string_view pitchType) {
    float increment = 0;
    for (const DropShotsProperty& shot : shots) {
        if (shot.Shotname != animName) continue;
        for (const std::string& bonus : shot.PitchValues) {
            const std::vector<std::string> parts = text::Split(bonus, "-");
            // Bonuses without a "-" are skipped, and the pitch must match exactly: "green-10"
            // gives 10 for "green" and nothing for "Green".
            if (parts.size() < 2 || parts[0] != pitchType) continue;
            log::Info("pitchInc {}", parts[1]);
            // The last matching bonus wins. One whose number does not parse leaves the earlier
            // value in place.
            increment = text::ToFloat(parts[1]).value_or(increment);
        }
    }
    return increment;
}

float PercentageCalc(float pitchIncrement, int gradeValue, float current) {
    const auto grade = static_cast<CardLevel>(gradeValue);
    // A grade without levels is measured against the Common ceiling, because `SkillCeiling` alone
    // would fall back to Legendary.
    const int ceiling =
        Normalization::SkillCeiling(card_levels::HasLevels(grade) ? grade : CardLevel::Common);
    // With a ceiling of 75, a bonus of 10 raises 40 to 43.5 and 0 to 7.5. A skill already above
    // the ceiling is pulled down towards it.
    const float raised = current + pitchIncrement / 100 * (ceiling - current);
    log::Info("Pitch Increment {} Curr {}", raised, current);
    return raised;
}

}  // namespace game::timing_rows
