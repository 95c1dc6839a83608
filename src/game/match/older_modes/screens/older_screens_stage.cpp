/*
 * Shows the older screens one at a time, filled from a single innings held in this object's own
 * fields. Side() turns those fields into a Score::Team, and the score card, score bar and session
 * screen each build it anew, so a changed field shows at the next call. The banner and the revive
 * buzzer need no score. Start() opens the score card first.
 */
#include "game/match/older_modes/screens/older_screens_stage.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/utility.h"
#include "game/match/older_modes/screens/match_status_animation_panel.h"
#include "game/match/older_modes/screens/revive_buzzer.h"
#include "game/match/older_modes/screens/score_board.h"
#include "game/match/older_modes/screens/score_panel.h"
#include "game/match/older_modes/screens/session_screen.h"
#include "game/match/score/score_texts.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr int kSecondInnings = 2, kTestMatchFormat = 15, kOvers = 20;

}  // namespace

REGISTER(OlderScreensStage);

Score::Team OlderScreensStage::Side() const {
    Score::Team side;
    side.team.name = country;
    side.team.flag = flag;
    for (const Innings& innings : batsmen) {
        // Cards are keyed by id, so ids must differ: a repeated one would replace the earlier card
        // while the totals below still counted both.
        Score::BatsmanScore& card = side.batsmenScore[innings.id];
        // A batsman counts as playing once he has faced a ball and is not out, so one who has yet
        // to face is not taken to be at the crease.
        card = {.id = innings.id,
                .name = innings.name,
                .country = country,
                .runs = innings.runs,
                .balls = innings.balls,
                .sixes = innings.sixes,
                .fours = innings.fours,
                .isOut = innings.out,
                .isPlaying = !innings.out && innings.balls > 0,
                .isCaptain = innings.captain,
                .wicketBy = innings.wicketBy};
    }
    side.extras = {.byes = byes, .legByes = legByes, .wide = wides, .noBall = noBalls};
    // Extras open the total and the batsmen's runs are added to it: 6 extras with innings of 40
    // and 25 make 71.
    side.totalRunsSecured = byes + legByes + wides + noBalls;
    for (const Innings& innings : batsmen) {
        side.totalRunsSecured += innings.runs;
        side.totalBallsFaced += innings.balls;
        side.totalWicketsLost += innings.out;
    }
    return side;
}

void OlderScreensStage::Start() {
    ShowScoreCard();
}

void OlderScreensStage::ShowScoreCard() {
    scoreBoard->Reset();
    scoreBoard->Initialize(Side(), kSecondInnings);
    scoreBoard->Show(true, nullptr);
}

void OlderScreensStage::ShowScoreBar() {
    const Score::Team side = Side();
    int runs = side.extras.byes + side.extras.legByes + side.extras.wide + side.extras.noBall;
    int balls = 0, wickets = 0;
    // These point into `side`, which must stay alive and unchanged until the names are set below.
    std::vector<const Score::BatsmanScore*> atTheCrease;
    for (const auto& [id, card] : side.batsmenScore) {
        runs += card.runs;
        balls += card.balls;
        wickets += card.isOut;
        if (card.isPlaying) atTheCrease.push_back(&card);
    }
    scorePanel->SetActive(true);
    scorePanel->SetTeam(country);
    scorePanel->SetFlag(flag);
    scorePanel->SetRuns(runs);
    scorePanel->SetWickets(wickets);
    // With six balls to an over, 118 balls show as 19 overs and 4 balls.
    scorePanel->SetOvers(balls / Score::BALLS_PER_OVER);
    scorePanel->SetBalls(balls % Score::BALLS_PER_OVER);
    scorePanel->EnableFirstInnings(false);
    scorePanel->EnableSecondInnings(true);
    scorePanel->SetTarget(target);
    scorePanel->SetRunsNeeded(target - runs, ballsLeft);
    // The rate needs true fractions of an over: 118 balls are 19.67 overs here, not 19.4, so 150
    // runs give 7.63. Before the first ball the rate is given as 0 instead of dividing by it.
    const float overs = static_cast<float>(balls) / Score::BALLS_PER_OVER;
    scorePanel->SetCurrentRunRate(text::Number(overs > 0 ? runs / overs : 0, "F2"));
    // Runs still needed per six balls: 30 from 24 balls is 7.50. With no balls left it shows 0.
    scorePanel->SetTargetRunRate(text::Number(
        ballsLeft > 0 ? (target - runs) * 6.0f / static_cast<float>(ballsLeft) : 0, "F2"));
    // The bar has room for two, so further ones are ignored, and with fewer than two the batsmen's
    // fields are not set at all.
    if (atTheCrease.size() >= 2) {
        scorePanel->SetBatsman1Name(atTheCrease[0]->name);
        scorePanel->SetBatsman1Runs(atTheCrease[0]->runs);
        scorePanel->SetBatsman1Balls(atTheCrease[0]->balls);
        scorePanel->SetBatsman2Name(atTheCrease[1]->name);
        scorePanel->SetBatsman2Runs(atTheCrease[1]->runs);
        scorePanel->SetBatsman2Balls(atTheCrease[1]->balls);
    }
    scorePanel->Show(true);
}

void OlderScreensStage::ShowSession() {
    const Score::Team side = Side();
    sessionScreen->Reset();
    sessionScreen->SetInningsInfo(fmt::format("{} v {}", country, opponent));
    sessionScreen->SetSessionInfo(score_texts::RunInfo(side, kOvers));
    std::vector<const Score::BatsmanScore*> best;
    for (const auto& [id, card] : side.batsmenScore) best.push_back(&card);
    // Highest score first; a stable sort keeps batsmen with equal runs in the order of their
    // cards.
    std::ranges::stable_sort(best, std::greater{}, &Score::BatsmanScore::runs);
    const auto line = [&](size_t i) {
        // A missing batsman gives two empty texts, so an innings with fewer than two still fills
        // the panel.
        if (i >= best.size()) return std::pair<std::string, std::string>();
        const Score::BatsmanScore& card = *best[i];
        // The star marks a batsman who is not out: 45 from 30 balls reads "45*(30)", or "45(30)"
        // once he is out.
        return std::pair(card.name,
                         fmt::format("{}{}({})", card.runs, card.isOut ? "" : "*", card.balls));
    };
    sessionScreen->BuildSummaryPanel(
        flag, fmt::format("{} - {} Innings", country, Utility::NumberToName(kSecondInnings)),
        score_texts::RunInfo(side, kOvers), line(0).first, line(0).second, line(1).first,
        line(1).second, "", "", "", "");
    sessionScreen->Show(sessionSeconds, nullptr);
}

void OlderScreensStage::ShowBanner(bool victory) {
    // The banner checks its callback before calling it, so none is needed here.
    banner->ShowPanel(victory, nullptr);
}

// The buzzer answers only in the formats that revive, so it is asked as a test match would.
void OlderScreensStage::ShowRevive() {
    // The player's own format is read first and put back right after the call, so the buzzer has
    // to read the setting while ShowBuzzer() runs. If none was stored, 1 is written in its place.
    const int stored = platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1);
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, kTestMatchFormat);
    buzzer->ShowBuzzer(true, [](bool) {});
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, stored);
}

}  // namespace game
