/*
 * Keeps the state of one match: two innings, a target, a status and a winner. SetSimGame wipes
 * both innings and names the sides; each ball then goes to one innings, and those of the second
 * also notify listeners. A result comes from comparing the two totals, and the winner's name
 * stored then decides which innings the winning and losing getters read. A super over reuses the
 * same two innings, so the earlier scores are gone once it starts.
 */
#include "game/offline_modes/world_cup/match_score_card.h"

#include "game/bowling_fielding/bowling/bowling_enums.h"

namespace game {

void MatchScoreCard::SetSimGame(const std::string& teamA, const std::string& teamB,
                                int matchOvers) {
    // Comes before the sides are set, because SetUserBattleGame passes on the totalOvers stored
    // here.
    WipeInnings(matchOvers);
    targetRuns = -1;
    teamOneName = teamA;
    teamTwoName = teamB;
    // Needs both names in place, since OpponentOf reads them. Naming teamB as the side that bats
    // second leaves teamA to bat first.
    SetUserBattleGame(teamB);
}

void MatchScoreCard::SetUserBattleGame(const std::string& userTeamName) {
    firstInnings.SetUpTeams(OpponentOf(userTeamName), userTeamName, totalOvers);
    secondInnings.SetUpTeams(userTeamName, OpponentOf(userTeamName), totalOvers);
    matchStatus = MatchStatus::NotStarted;
}

void MatchScoreCard::WipeInnings(int overs) {
    totalOvers = overs;
    firstInnings.ResetInnings(overs);
    secondInnings.ResetInnings(overs);
    isSuperOver = false;
}

void MatchScoreCard::AddOversForSuperOver() {
    // The sides, the status and targetRuns stay as they were, while totalOvers remains 1 until the
    // next wipe.
    WipeInnings(1);
    isSuperOver = true;
}

void MatchScoreCard::ResetUserInnings() {
    WipeInnings(MatchInningsScoreCard::kFullOvers);
    targetRuns = 0;
}

void MatchScoreCard::FirstInningsCompleted() {
    // One more than the first total, since level scores are a tie: after 27 the chase needs 28.
    targetRuns = firstInnings.TotalScore + 1;
    OnUserScoreUpdate.Raise();
}

void MatchScoreCard::AddScoreForFirstInnings(int runsScored, bool isWkt, bool isPowerUp,
                                             const std::string& fieldingName,
                                             const std::string& shotName) {
    if (matchStatus == MatchStatus::NotStarted) matchStatus = MatchStatus::Running;
    firstInnings.AddBallResult(runsScored, isWkt, isPowerUp, fieldingName, shotName);
}

void MatchScoreCard::AddScoreForSecondInnings(int runsScored, bool isWkt, bool isPowerUp,
                                              const std::string& fieldingName,
                                              const std::string& shotName) {
    secondInnings.AddBallResult(runsScored, isWkt, isPowerUp, fieldingName, shotName);
    OnUserScoreUpdate.Raise();
    OnSecondInningsBall.Raise(runsScored);
}

bool MatchScoreCard::CompleteIfAhead(const MatchInningsScoreCard& innings,
                                     const MatchInningsScoreCard& other) {
    // Level totals change nothing, neither the status nor the winner, so a caller can test after
    // each ball.
    if (innings.TotalScore <= other.TotalScore) return false;
    matchStatus = MatchStatus::Complete;
    winningTeamName = innings.BattingTeamName;
    return true;
}

bool MatchScoreCard::CheckForResult() {
    return CompleteIfAhead(secondInnings, firstInnings);
}

bool MatchScoreCard::CheckForResultSuperOverSim() {
    // In a simulated super over the first innings is the one that chases, so here it is the side
    // that must get ahead.
    return CompleteIfAhead(firstInnings, secondInnings);
}

void MatchScoreCard::UserGameOverCheckResult() {
    // At most one of the two checks can succeed. When both fail the totals are level, and Running
    // keeps the match open for a super over.
    if (!CheckForResult() && !CheckForResultSuperOverSim()) matchStatus = MatchStatus::Running;
}

std::string MatchScoreCard::GetWinningTeamName() const {
    // An abandoned match can have a winner too, so its name is given out; the losing name is given
    // for a completed match only.
    return matchStatus == MatchStatus::Complete || matchStatus == MatchStatus::Abandoned
               ? winningTeamName
               : "";
}

std::string MatchScoreCard::GetLosingTeamName() const {
    return matchStatus == MatchStatus::Complete ? OpponentOf(winningTeamName) : "";
}

const MatchInningsScoreCard& MatchScoreCard::InningsOf(bool winner) const {
    // Comparing the two booleans picks either side with one test: if the first innings' side won,
    // true gives the first innings and false the second.
    return (firstInnings.BattingTeamName == winningTeamName) == winner ? firstInnings
                                                                       : secondInnings;
}

BowlingType MatchScoreCard::GetCurrentBowlerBowlingType() const {
    struct Style {
        std::string_view name;
        BowlingType rightArm, leftArm;
    };
    static constexpr Style kStyles[] = {
        {"fast", BowlingType::RightArmFast, BowlingType::LeftArmFast},
        {"medium", BowlingType::RightArmMediumFast, BowlingType::LeftArmMediumFast},
        {"off spin", BowlingType::RightArmOffSpin, BowlingType::LeftArmOffSpin},
        {"leg spin", BowlingType::RightArmLegSpin, BowlingType::LeftArmLegSpin}};
    const CricketPlayer& bowler = secondInnings.GetCurrentBowlerData();
    const Style* style = std::ranges::find(kStyles, bowler.bowlingType, &Style::name);
    // An unknown style counts as right-arm fast, whichever hand the bowler uses. The names must
    // match exactly, in lower case.
    if (style == std::end(kStyles)) return BowlingType::RightArmFast;
    // Anything other than "RH" counts as left-handed: "off spin" with "RH" gives RightArmOffSpin.
    return bowler.playerDominantHand == "RH" ? style->rightArm : style->leftArm;
}

float MatchScoreCard::GetSecondInnsReqRate() const {
    const auto needed = static_cast<float>(firstInnings.TotalScore + 1 - secondInnings.TotalScore);
    const auto ballsLeft =
        static_cast<float>(MatchInningsScoreCard::kFullBalls - secondInnings.GetCurrentBalls());
    // Part overs count as fractions: 18 runs needed with two overs' worth of balls left gives 9.
    // Once the chase is won, the result is zero or below.
    return needed / (ballsLeft / MatchInningsScoreCard::kBallsPerOver);
}

std::vector<CricketPlayer> MatchScoreCard::GetListOfBatsmanReadyToPlay() const {
    std::vector<CricketPlayer> ready =
        WorldCupData::Get().Team(secondInnings.BattingTeamName).Batsmen;
    // Erases from a copy of the side's list, so the shared World Cup data keeps all its batsmen.
    std::erase_if(ready, [&](const CricketPlayer& player) {
        return std::ranges::count(secondInnings.battingScorecard, player.orva_id,
                                  &CricketBatsmanStats::batsmanOrvaId) > 0;
    });
    return ready;
}

}  // namespace game
