/*
 * Decides between two balls whether the innings goes on, and closes the match when it does not.
 * BeginNextBall_FYRLive runs one of three checks and acts on the answer: ready the next ball,
 * change the over, or stop. The checks are not plain queries, since they may add an over or end
 * the match before they return. GameOver and CustomMatchGameOver set gameStatus to GameEnded, and
 * the later methods settle the winner, the lifetime statistics and the saved match.
 */
#include "game/match/director/match_manager.h"

#include "engine/scene/scenes.h"
#include "game/batting/bot/ai_scoring.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/match/saved/match_state_saver.h"
#include "game/match/score/match_statistics.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"
#include "game/presentation/cutscenes/dugout_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr float kPauseSeconds = 1;
constexpr auto kIsFinalKey = "PREFS_IS_TOURNAMENT_FINALS";

}  // namespace

void MatchManager::BeginNextBall_FYRLive() {
    if (mpGameManager->isResultShown) return;
    mpGameManager->Reset_OutOfFocuse_TimeLeft();
    if (dugoutManager) dugoutManager->ShowDugout(false, DugoutPlayers::Reaction::NA);
    if (IsOver()) scoreController->OverComplete();

    const InningsCheck check = innings == Innings::Second ? CheckSecondInnings()
                               : IsWorldCupMode()         ? CheckWorldCupInnings()
                                                          : CheckFirstInnings();
    // On Stop the check has already started what comes next, so readying a ball here would play on
    // into a finished innings.
    if (check == InningsCheck::Stop) return;

    weather.isRaining = false;
    if (IsOver()) {
        After(kPauseSeconds, [this, check] { ChangeOver(check == InningsCheck::ExtraOver); });
    } else if (IsWorldCupMode()) {
        ReadyWorldCupBall();
    } else {
        After(kPauseSeconds, [this] { Ready(); });
    }
}

MatchManager::InningsCheck MatchManager::CheckFirstInnings() {
    // Overs are tested before wickets, so when the last ball of the last over also takes the last
    // wicket, EndOnOvers decides.
    if (scoreController->IsTotalOversComplete()) return EndOnOvers();
    if (!scoreController->IsWicketsComplete()) return InningsCheck::PlayOn;
    GameOver(MatchResult::WicketsComplete);
    return InningsCheck::Stop;
}

MatchManager::InningsCheck MatchManager::EndOnOvers() {
    Score& score = scoreController->score;
    // Level scores buy one more over by raising the limit itself: a match of 2 overs tied at 30
    // becomes one of 3. The same test runs again when that over is used up.
    if (score.RunsTaken() == mpGameManager->aiScoring->totalScore) {
        score.SetTotalOvers(score.TotalOvers() + 1);
        return InningsCheck::ExtraOver;
    }
    GameOver(MatchResult::TotalOversComplete);
    return InningsCheck::Stop;
}

MatchManager::InningsCheck MatchManager::CheckWorldCupInnings() {
    MatchVault& vault = MatchVault::Current();
    const bool isUsedUp =
        vault.scoreCard->IsSecondInningsOversCompleted() || vault.IsMaxWicketsOut();
    if (!isUsedUp && !vault.CheckIfChaseOver()) return InningsCheck::PlayOn;
    // A tie also returns Stop, but gameStatus is left alone: the match goes on to a super over
    // once its target is set and the batsman selector is open.
    if (vault.IsGameTie()) {
        vault.SimulateSuperOverTarget();
        WorldCupInGameUIManager::instance->SuperOverTxt->SetActive(true);
        vault.OpenBatsmanSelector();
    } else {
        CustomMatchGameOver();
    }
    return InningsCheck::Stop;
}

MatchManager::InningsCheck MatchManager::CheckSecondInnings() {
    const ScoreController& score = *scoreController;
    const int runs = score.RunsTaken(), balls = score.BallsComplete();
    const bool isUsedUp = score.IsTotalOversComplete() || score.IsWicketsComplete();
    // The conditions are all evaluated here, and the first that holds names the result, so the
    // order of the rows matters: the weather's targets come before the ordinary ones. All out with
    // the scores level reaches the last row and is a tie. If no row applies, CheckFirstInnings
    // handles overs or wickets that have run out.
    const std::pair<bool, MatchResult> endings[] = {
        {weather.IsTargetAchieved(runs, balls), MatchResult::RunsComplete},
        {weather.IsTargetTied(runs, balls), MatchResult::MatchTied},
        {weather.IsTargetFailed(runs, balls, score.IsWicketsComplete()),
         MatchResult::TotalOversComplete},
        {score.IsTargetAchieved(), MatchResult::RunsComplete},
        {isUsedUp && score.IsTie(), MatchResult::MatchTied},
    };
    for (const auto& [applies, result] : endings) {
        if (!applies) continue;
        GameOver(result);
        return InningsCheck::Stop;
    }
    return CheckFirstInnings();
}

void MatchManager::ChangeOver(bool isExtraOver) {
    SetMatchLighting(false);
    // BeginNextBallPart2 disabled both controllers and put up the waiting message when the overs
    // ran out. An extra over has to undo that before it can be played.
    if (isExtraOver) {
        // The match seemed over after its last ball.
        battingController->Enable(true);
        bowlingController->Enable(true);
        ShowWaitingMessage(false, WaitingMessageType::FetchingResult);
    }
    sixCountForCamera = 0;
    ShowPad(false);
    mpGameManager->ShowOppoAndPlayerCards(false);
    battingController->OverComplete();
    bowlingController->OverComplete();
}

void MatchManager::ReadyWorldCupBall() {
    MatchVault& vault = MatchVault::Current();
    const MatchInningsScoreCard& chase = vault.UserInnings();
    // True at the start of each over but the first: 1 over and 0 balls brings a new bowler, while
    // 0 overs and 0 balls or 1 over and 3 balls just readies the ball after the pause.
    if (chase.oversCompleted > 0 && chase.ballsCompleted == 0) {
        // The new bowler's introduction readies the ball when it ends.
        vault.SetOpponentBowler();
        BowlerSelected(vault.GetCurrentBowlerData(), vault.GetCurrentBowlingType(), true);
    } else {
        After(kPauseSeconds, [this] { Ready(); });
    }
}

void MatchManager::GameOver(MatchResult matchResult) {
    scoreController->InningsComplete();
    fielderController->InningsComplete();
    battingController->InningsComplete();
    // StumpHit reads this status, so a ball that breaks the stumps after the end no longer
    // produces a result.
    gameStatus = GameStatus::GameEnded;
    if (innings == Innings::Second) {
        SecondInningsOver(matchResult);
    } else {
        After(kPauseSeconds, [this] { FirstInningsOver(); });
    }
}

void MatchManager::FirstInningsOver() {
    EnableSides(false);
    battingController->SetBatsmanNotReady();
    if (matchFormat == GameData::kFormatPlayerVsPlayer) mpGameManager->RPC_SyncShowResultState();
    if (matchFormat == GameData::kFormatScoreMode) mpGameManager->CheckForResult_FYRLive();
}

void MatchManager::CustomMatchGameOver() {
    battingController->InningsComplete();
    fielderController->InningsComplete();
    gameStatus = GameStatus::GameEnded;
    EnableSides(false);
    battingController->SetBatsmanNotReady();
    MatchVault::Current().CheckForResult();
    WorldCupInGameUIManager::instance->OnGameOver();
}

void MatchManager::SecondInningsOver(MatchResult matchResult) {
    if (matchResult == MatchResult::MatchTied) {
        const Score& score = scoreController->score;
        const auto bestOf = [&](const MatchTeam& team) {
            return score.GetTopScorers(team.id).at(0).runs;
        };
        // A tie goes to the side with the higher top score. The comparison is strict, so 45
        // against 40 wins for the batting side, but 40 against 40 goes to the bowling side.
        const bool battingSideWins = bestOf(score.BattingTeam()) > bestOf(score.BowlingTeam());
        winningTeamId = (battingSideWins ? score.BattingTeam() : score.BowlingTeam()).id;
    }
    battingController->SetBatsmanNotReady();

    if (matchFormat == GameData::kFormatCareer) {
        // The default has no underscore before its F, so a career match without a stored type is
        // not a final.
        isTournamentFinals = Prefs::GetString("S_MYCAREER_MATCHTYPE", "ILF").ends_with("_F");
    } else {
        const bool standsAlone =
            matchFormat == GameData::kFormatScoreMode || matchFormat == GameData::kFormatLiveEvents;
        // Formats that stand alone ignore the stored flag, which could otherwise mark them as
        // finals.
        isTournamentFinals = !standsAlone && Prefs::GetInt(kIsFinalKey) == 1;
    }
}

void MatchManager::SaveMatchStats(MatchOutcome result) {
    isTournamentFinals = Prefs::GetInt(kIsFinalKey) == 1;
    if (const std::optional<MatchStatistics> mine = UserMatchStatistics())
        mine->AddToLifetime(result, isTournamentFinals, matchFormat == GameData::kFormatTestSeries);
}

std::optional<MatchStatistics> MatchManager::UserMatchStatistics() const {
    const Score& score = scoreController->score;
    const MatchTeam& mine = IsPlayerTeamBowling() ? score.BowlingTeam() : score.BattingTeam();
    // Without the user's team in the score there is nothing to add, and SaveMatchStats then leaves
    // the lifetime figures unchanged.
    if (!score.HasTeam(mine.id)) return std::nullopt;
    return MatchStatistics::Of(score.GetTeam(mine.id), scoreController->WicketCosts(mine.id));
}

void MatchManager::ClearMatchState() {
    std::optional<MatchState> saved = MatchStateSaver::LoadMatchState();
    if (!saved) return;
    // Only the current match is taken out of the loaded state; the rest must be saved back or the
    // removal would not last.
    MatchStateSaver::RemoveCurrentMatchData(*saved);
    MatchStateSaver::SaveMatchState(*saved);
}

void MatchManager::UpdateTournamentResult(MatchOutcome result) {
    if (matchFormat != GameData::kFormatCareerHub) UpdateMyCareerResult(result);
}

void MatchManager::UpdateMyCareerResult(MatchOutcome) {
    if (matchFormat != GameData::kFormatChallenges) ClearMatchState();
}

void MatchManager::SaveMatchAndExit() {
    scenes::Load("SceneLoadingHome");
}

}  // namespace game
