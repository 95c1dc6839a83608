/*
 * Answers questions about the score, the players and the kind of match, and does side jobs between
 * balls: adboards, timed warnings, lighting, rain and revival. The getters read the score
 * controller or the stored preferences at each call and keep no copies. CheckRain moves the
 * weather on, relights the ground through SetMatchLighting and starts or stops the rain;
 * OnRainOver ends it and cuts the overs. Warnings share one label and one timer, so a new one
 * replaces the last. Revive takes the last ball out of the score first and hands over to Ready
 * once the curtain has reopened.
 */
#include "game/match/director/match_manager.h"

#include <array>

#include "engine/ui/label.h"
#include "game/batting/ai/auto_score.h"
#include "game/batting/ball/ball_path.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/foundation/util/find.h"
#include "game/match/older_modes/match_time.h"
#include "game/match/score/score_texts.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/stadium/curtain.h"
#include "game/presentation/stadium/stadium_manager.h"
#include "game/presentation/stadium/uv_scrolling_dynamic_adboard.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr float kWrongDirectionSeconds = 2, kReviveSeconds = 1;
/// Long enough to read twice; the next ball's run-up is later still.
constexpr float kCostSeconds = 4;
/// Stored once a dismissal's cost has been explained.
constexpr auto kWicketCostExplained = "WicketCostExplained";

// -1 stands for nobody. An empty ranking gives it, and so does a leader whose id is zero or
// negative: 7 in front returns 7, 0 in front returns -1.
int FirstId(const std::vector<Score::BowlersInfo>& ranked) {
    return ranked.empty() || ranked.front().id <= 0 ? -1 : ranked.front().id;
}

bool IsOneOf(const std::string& text, std::initializer_list<std::string_view> choices) {
    return Holds(choices, text);
}

}  // namespace

std::string MatchManager::GetTeamRunInfo(const std::string& teamId) const {
    return score_texts::RunInfo(scoreController->GetTeam(teamId), totalOvers);
}

std::string MatchManager::GetTeamRunsAndWicketsInfo(const std::string& teamId) const {
    return score_texts::RunsAndWickets(scoreController->GetTeam(teamId));
}

TeamScoreInfo MatchManager::GetTeamScoreInfo(const std::string& teamId) const {
    const Score::Team& team = scoreController->GetTeam(teamId);
    // Filled by position, in the order in which TeamScoreInfo declares its fields: runs, balls,
    // wickets. All three are ints, so a swap would still compile.
    return {team.totalRunsSecured, team.totalBallsFaced, team.totalWicketsLost};
}

std::string MatchManager::GetBattingTeamScoreText() const {
    return GetTeamRunInfo(scoreController->score.BattingTeam().id);
}

std::string MatchManager::GetBowlingTeamScoreText() const {
    return GetTeamRunInfo(scoreController->score.BowlingTeam().id);
}

int MatchManager::GetTopWicketTakerId(const std::string& teamId) const {
    return FirstId(scoreController->GetTopWicketTakers(teamId));
}

int MatchManager::GetTopEconomicalBowlerId(const std::string& teamId) const {
    return FirstId(scoreController->GetTopEconomicalBowlers(teamId));
}

// An unknown id gives the first player, and an empty list a default one, so a caller that must
// know of a miss has to compare the returned id. The fallback is worked out even when the id is
// found, hence the check before front().
MatchPlayer MatchManager::GetPlayer(int id, const std::vector<MatchPlayer>& players) {
    return FindBy(players, &MatchPlayer::id, id)
        .value_or(players.empty() ? MatchPlayer() : players.front());
}

// Goes through the opponents in squad order and takes the first whose card shows him neither out
// nor playing. A player without a card is passed over, and 0 means that nobody is left.
int MatchManager::GetNextAIBatsmanId() const {
    for (const MatchPlayer& player : *xmlGamePlayers->OpponentTeam.players) {
        const Score::BatsmanScore* card = scoreController->GetBatsmenScore().Find(player.id);
        if (card && !card->isOut && !card->isPlaying) return player.id;
    }
    return 0;
}

float MatchManager::GetMyTeamPotentialRunRate() const {
    if (IsPlayerTeamBowling()) return 0;
    const Score& score = scoreController->score;
    return AutoScore::GetPotentialRunRate(
        score.BowlingTeam().battingRank, score.BattingTeam().bowlingRank,
        autoScore->GetDefaultRunRate(matchOvers, matchDifficulty));
}

Score::BatsmanScore MatchManager::GetStrikerPlayerScoreInfo() const {
    return scoreController->GetBatsmanScore(scoreController->Striker().id);
}

// Call it only when a multiple of halfCentury has just been reached. With 50, a score of 30 would
// divide to 0, which is even and would be recorded as a hundred; the check below turns away only
// 49, 99 and the like.
void MatchManager::BatsmanReachedRuns(const Score::BatsmanScore& card, int halfCentury) {
    // A run-out can take the run that made the milestone away again.
    if (card.isOut || card.runs % halfCentury == halfCentury - 1) return;
    // An odd quotient is a fifty, an even one a hundred: 52 / 50 is 1, 104 / 50 is 2, and 153 / 50
    // is 3, a fifty again.
    if (card.runs / halfCentury % 2 == 1) {
        scoreController->SetBatsmanFifty(card.id);
    } else {
        scoreController->SetBatsmanHundred(card.id);
    }
}

// True within a big hit of the last milestone. With a half century of 50, scores of 50 to 55 and
// 100 to 105 pass and 56 does not. A six from 49 lands on 55, so a mark just crossed is not
// missed, but a slow scorer may stay in the window for several balls.
bool MatchManager::IsReachedHalfCentury() const {
    constexpr int kBiggestHit = 6;
    const int runs = GetStrikerScore();
    return runs >= ScoreController::HALF_CENTURY &&
           runs % ScoreController::HALF_CENTURY < kBiggestHit;
}

bool MatchManager::IsDugoutEligible() const {
    return !IsOneOf(GetPlayerTeamType(), {"STREET", "SCHOOL", "CLUB"}) && !IsReachedHalfCentury();
}

bool MatchManager::IsDugoutScenario() const {
    // The runs that make a big over, by its balls so far.
    constexpr std::array kBigOver{4, 4, 12, 12, 20, 20};
    // Twelve runs are enough after three balls but not after four, when it takes 20. The count
    // must stay below six, as at() throws past the table's end.
    return scoreController->RunsPerOver() >= kBigOver.at(scoreController->BallsCompletePerOver());
}

bool MatchManager::IsDressingRoomCelebMatch() {
    return IsOneOf(GetPlayerTeamType(), {"ODI", "U19", "MPL", "CSL", "ICL"});
}

bool MatchManager::IsStreetMatch() const {
    return matchFormat == GameData::kFormatCareer && GetPlayerTeamType() == "STREET";
}

bool MatchManager::IsNonProfMatch() const {
    // With no stadium stored the preference reads as "1", which is not on the list.
    return matchFormat == GameData::kFormatCareer &&
           IsOneOf(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM, "1"), {"3", "12", "13"});
}

bool MatchManager::IsProperMatch() const {
    return matchFormat != GameData::kFormatCareer &&
           matchFormat != GameData::kFormatPlayerVsPlayer &&
           matchFormat != GameData::kFormatChallenges;
}

// Reads the path type of the ball in play, so it must be called before the next ball replaces it.
// Without boards, or with another path type, nothing happens.
void MatchManager::EnableCheerOnHittingBoundary() {
    const Ref<UVScrollingDynamicAdboard> boards = UVScrollingDynamicAdboard::instance;
    if (!boards) return;
    const BallpathType type = FieldingManager::_instance->_currBallPathType;
    if (type == BallpathType::Sixer) boards->SetValueFor6();
    if (type == BallpathType::Four) boards->SetValueFor4();
}

void MatchManager::Play_Wicket_ScrollUVAniamtion(float delay) {
    // The string names the method to run, so the two must be renamed together. That method looks
    // the boards up when the delay ends, as they may be gone by then.
    Invoke("Invoke_PlayDynamicAdboard", delay);
}

void MatchManager::Invoke_PlayDynamicAdboard() {
    if (UVScrollingDynamicAdboard::instance) UVScrollingDynamicAdboard::instance->SetValueWicket();
}

void MatchManager::SetWrongDirectionText(std::string text) {
    ShowWarning(std::move(text), kWrongDirectionSeconds);
}

void MatchManager::ExplainWicketCost(int runs) {
    if (Prefs::GetInt(kWicketCostExplained) != 0) return;
    Prefs::SetInt(kWicketCostExplained, 1);
    // A dismissal that leaves stumpHit unset is just "Out". At a cost of 5, a hit on the stumps
    // reads "Bowled! A wicket costs 5 runs".
    const char* how = stumpController->stumpHit ? "Bowled" : "Out";
    ShowWarning(fmt::format("{}! A wicket costs {} runs", how, runs), kCostSeconds);
}

void MatchManager::ShowWarning(std::string text, float seconds) {
    textWrongDirection->SetText(std::move(text));
    // A timer left running would blank the newer text too early: a four-second warning that
    // follows a two-second one after a second would be gone after one more.
    wrongDirectionTimer.Stop();
    // A task, since the step to the next ball ends the director's routines.
    wrongDirectionTimer = StartTask([](Ref<ui::Label> label, float seconds) -> Routine {
        // The label and the time are parameters because a coroutine keeps its own copies of those.
        // Captures would live in the temporary lambda, which is gone before the wait ends.
        co_await Seconds(seconds);
        label->SetText("");
    }(textWrongDirection, seconds));
}

void MatchManager::OnPause() {
    MiscManager::PlayButtonClickSound();
}

void MatchManager::SetMatchLighting(bool /*isRainLight*/) {
    const Score& score = scoreController->score;
    // Overs are counted across both innings, whole ones only. If the side now bowling faced 120
    // balls of six to the over and the chase is 5 overs old, the sum is 20 + 5 = 25.
    int overs = score.Overs();
    if (innings == Innings::Second)
        overs += score.GetTeam(score.BowlingTeam().id).totalBallsFaced / Score::BALLS_PER_OVER;
    Prefs::SetInt(GameData::PREFS_CUR_MATCH_TIME,
                  match_time::GetCalculatedMatchTime(1, totalOvers, overs));
    battingController->SetShadows();
    fielderController->SetShadows();
}

void MatchManager::SetOverCastSkybox(int matchTime) {
    if (matchTime == 3 || matchTime == 4) stadiumManager->SetSkybox(matchTime);
}

std::string MatchManager::GetPlayerTeamType() {
    return Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
}

std::string MatchManager::GetOpponentTeamType() {
    return Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
}

bool MatchManager::IsMyCareerBatsmanRetired() {
    return Prefs::GetInt("S_MYCAREER_RETIRED") == 1;
}

void MatchManager::CheckRain(int ballCount) {
    if (innings == Innings::First) return;
    // The weather moves on before it is asked for rain below; asked first, it would answer from
    // the last call's state.
    weather.Advance(scoreController->TotalOversComplete());
    SetMatchLighting(weather.isRaining || weather.isDrizzling || weather.isCloudy);
    // No value means no change at this ball. A value above zero starts rain of that strength, and
    // zero stops it.
    if (const std::optional<float> intensity = weather.RainAt(ballCount)) {
        *intensity > 0 ? stadiumManager->StartRain(*intensity) : stadiumManager->StopRain();
    }
}

void MatchManager::OnRainOver() {
    stadiumManager->StopRain();
    DLSReviseTarget();
    ShowAllGroundCharacters();
}

void MatchManager::DLSReviseTarget() {
    // Fifty-over matches get six more overs and twenty-over matches three, counted from the overs
    // completed: after 12, they end at 18 and 15. Other lengths keep the total they had.
    const auto played = static_cast<float>(scoreController->TotalOversComplete());
    if (matchOvers == MatchOvers::Overs_50) weather.dlsNewTotOvers = played + 6;
    if (matchOvers == MatchOvers::Overs_20) weather.dlsNewTotOvers = played + 3;
    // The overs are cut, but the original target stands.
    weather.dlsNewTarget = 0;
}

std::string MatchManager::GetDLSUpdateText() const {
    const Score& score = scoreController->score;
    return fmt::format("D/L METHOD - {} NEEDS {} RUNS IN {} BALLS TO WIN THIS MATCH",
                       score.BattingTeam().country, weather.dlsNewTarget - score.RunsTaken(),
                       weather.RevisedBalls() - score.BallsComplete());
}

void MatchManager::ShowAllGroundCharacters() {
    stumpController->upperStump->Enable(true);
    stumpController->lowerStump->Enable(true);
    EnableSides(true);
}

// Calls back at once in the first innings of a career or multiplayer match and otherwise not at
// all, so a caller cannot count on the callback to run.
void MatchManager::PauseGameForRecess(const std::function<void()>& callback) const {
    const bool hasNoBreaks = matchFormat == GameData::kFormatCareer || IsMultiplayerMode();
    if (hasNoBreaks && innings == Innings::First) callback();
}

void MatchManager::Revive() {
    scoreController->AddBalls(-1);
    // Runs are taken back by adding a negative: after a four, -4 goes to the striker. RunsPerBall
    // must still hold the lost ball's runs, so this comes before Ready resets the score controller
    // for a new ball.
    scoreController->score.AddRuns(scoreController->Striker().id, -scoreController->RunsPerBall(),
                                   RunType::Secured);
    if (restoreBatsmanOnRevive) battingController->RestoreBatsmen();
    ++myCareerReviveCount;
    // Left running, the lost ball's result would carry on beside the revival.
    ballResultCallback.Stop();
    curtain->Close(Curtain::EventType::None);
    // Two waits of a second each: one behind the closed curtain, one between its opening and the
    // new ball. The waiting action is dropped before Ready starts play again.
    After(kReviveSeconds, [this] {
        curtain->Open(Curtain::EventType::None);
        pendingAction = nullptr;
        After(kReviveSeconds, [this] { Ready(); });
    });
}

}  // namespace game
