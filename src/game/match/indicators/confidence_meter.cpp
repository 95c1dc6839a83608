/*
 * Tracks how confident the batsman and the bowler are, and turns the difference into a factor on
 * the ball's reach time. Events on the field only gather points through Earn; Reset adds them to
 * the confidence, writes the new skills into the players' profiles and clears them. The batsman's
 * scale ends at 100 and the bowler's at 40, so the bowler's skill is converted on the way in and
 * out.
 */
#include "game/match/indicators/confidence_meter.h"

#include "game/bowling_fielding/i_player.h"
#include "game/foundation/config/game_data.h"
#include "game/match/indicators/confidence_meter_ui.h"
#include "game/match/match_enums.h"

namespace game {

REGISTER(ConfidenceMeter);

namespace {

constexpr float kBatsmanMaximum = 100, kBowlerMinimum = 5, kBowlerMaximum = 40;
constexpr float kDrinkFactor = 1.75f;

}  // namespace

void ConfidenceMeter::Start() {
    constexpr Tuning kTestMatch{
        .minimum = 20, .run = 0.5f, .four = 4, .defended = -0.25f, .missed = -0.5f, .hurt = -5};
    tuning = GameData::MatchFormat() == GameData::kFormatTestSeries ? kTestMatch : Tuning();
    const auto difficulty = static_cast<MatchDifficulty>(GameData::StoredDifficulty());
    isExpert = difficulty == MatchDifficulty::Expert;
    // Set after the format's tuning is chosen, as that assignment replaces the whole struct. A six
    // costs the batsman points at every difficulty.
    tuning.six = difficulty == MatchDifficulty::Medium ? -6 : isExpert ? -25 : -10;
}

void ConfidenceMeter::SetBatsman(Ref<IPlayer> player) {
    batsman = player;
    batsmanProfile = player->GetProfile().Normalize();
    batsmanConfidence = math::Clamp(batsmanProfile.battingSkill, 0.0f, kBatsmanMaximum);
    ShowConfidence();
}

void ConfidenceMeter::SetBowler(Ref<IPlayer> player) {
    bowler = player;
    bowlerProfile = player->GetProfile().Normalize();
    // Skill 75 of 100 becomes 30 of 40. Reset converts it back.
    bowlerConfidence = math::Clamp01(bowlerProfile.bowlingSkill / 100) * kBowlerMaximum;
    ShowConfidence();
}

void ConfidenceMeter::ShowConfidence() const {
    if (batsman)
        confidenceMeterUI->SetBatsmanConfidence(batsmanProfile.name, batsmanProfile.id,
                                                batsmanConfidence, kBatsmanMaximum);
    if (bowler)
        confidenceMeterUI->SetBowlerConfidence(bowlerProfile.id, bowlerConfidence, kBowlerMaximum);
}

void ConfidenceMeter::Earn(float forBatsman, float forBowler) {
    batsmanPoints += forBatsman;
    bowlerPoints += forBowler / kBowlerMaximum;
}

void ConfidenceMeter::BatsmanSecuredRuns(int runs) {
    runsSecured += runs;
    UpdateRunsSecured(runs);
}

void ConfidenceMeter::UpdateRunsSecured(int runs) {
    Earn(static_cast<float>(runs) * tuning.run, static_cast<float>(-runs));
}

void ConfidenceMeter::BallReachedBoundary() {
    // Takes back the points for runs already counted on this ball and sets the total to 0. With
    // 0.5 a run, 2 runs earned the batsman 1; passing -2 earns him -1, and just the boundary's own
    // points remain.
    BatsmanSecuredRuns(-runsSecured);
    Earn(tuning.four, -3);
}

void ConfidenceMeter::BallReachedSixer() {
    BatsmanSecuredRuns(-runsSecured);
    Earn(tuning.six, -5);
}

void ConfidenceMeter::Reset() {
    // Points count only if the player still has the id that was read when he was set; otherwise
    // they are dropped below.
    if (batsman && batsman->GetProfile().id == batsmanProfile.id) {
        batsmanConfidence =
            math::Clamp(batsmanConfidence + batsmanPoints, tuning.minimum, kBatsmanMaximum);
        batsmanProfile.battingSkill = batsmanConfidence;
        batsman->UpdateProfile(batsmanProfile.Normalize());
    }
    if (bowler && bowler->GetProfile().id == bowlerProfile.id) {
        bowlerConfidence =
            math::Clamp(bowlerConfidence + bowlerPoints, kBowlerMinimum, kBowlerMaximum);
        // The inverse of SetBowler's scaling: 30 / 40 * 100 gives 75.
        bowlerProfile.bowlingSkill = bowlerConfidence / kBowlerMaximum * 100;
        bowler->UpdateProfile(bowlerProfile.Normalize());
    }
    batsmanPoints = bowlerPoints = 0;
    runsSecured = 0;
    ShowConfidence();
}

void ConfidenceMeter::InningsReset() {
    confidenceMeterUI->InningsReset();
}

void ConfidenceMeter::OverComplete() {
    confidenceMeterUI->Reset();
}

void ConfidenceMeter::IncrementBatsmanConfidence() {
    // 40 rises to 70, while 60 would reach 105 and stops at 100. The profile is left alone until
    // the next Reset writes the confidence into it.
    batsmanConfidence = std::min(batsmanConfidence * kDrinkFactor, kBatsmanMaximum);
    ShowConfidence();
}

float ConfidenceMeter::CalculateBallReachTime(float actualReachTime) const {
    // Batsman 80 against bowler 30 gives 2 - 0.5 = 1.5 times the actual time, or 1.7 times on
    // Expert. A more confident batsman gets a smaller factor, a more confident bowler a larger
    // one.
    return actualReachTime *
           (2 - (batsmanConfidence - bowlerConfidence) / 100 + (isExpert ? 0.2f : 0));
}

}  // namespace game
