/*
 * Fills a batting card from one side's score and shows it until it is dismissed. Initialize makes
 * a row for each batsman, adds up the figures as it goes, then writes the extras, the total and
 * the top panel from those sums. Show stores the callback that OnOK runs on closing; in one match
 * format a countdown also ends in OnOK, so both ways of closing share one path. Reset destroys the
 * rows and blanks the card, and belongs before a second Initialize.
 */
#include "game/match/older_modes/screens/score_board.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/match/older_modes/screens/score_board_item.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr int kLastNamedInnings = 10;

// The innings counts from 1 and must lie within 1 to kLastNamedInnings, since it indexes the table
// directly; Initialize checks this before calling.
std::string InningsName(int innings) {
    static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th",
                                                "6th", "7th", "8th", "9th", "10th"};
    return fmt::format("{} Innings", kOrdinals[innings - 1]);
}

}  // namespace

REGISTER(ScoreBoard);

void ScoreBoard::Initialize(const Score::Team& team, int innings) {
    // This forgets the earlier rows but leaves their nodes under the content; Reset is what
    // destroys them.
    scoreBoardItems.clear();
    int wickets = 0, runs = 0, balls = 0;
    for (const auto& [id, card] : team.batsmenScore) {
        const Ref<ScoreBoardItem> row = Instantiate(scoreBoardItemInstance, content);
        row->SetId(card.id);
        row->SetPlayerName(card.isCaptain ? card.name + " (C)" : card.name);
        row->SetRuns(std::to_string(card.runs));
        row->SetBalls(std::to_string(card.balls));
        row->SetFours(std::to_string(card.fours));
        row->SetSixers(std::to_string(card.sixes));
        row->SetWicketInfo(card.wicketBy);
        // The cast keeps the fraction: 45 runs off 30 balls give 150, where whole division would
        // give 100. A batsman who has faced no ball gets 0 instead of a division by zero.
        row->SetStrikeRate(card.balls <= 0 ? 0 : static_cast<float>(card.runs) / card.balls * 100);
        row->SetActive(true);
        if (card.isOut) {
            row->Toggle(false);
        } else if (card.isPlaying) {
            // Replaces the wicketBy text written above. A batsman who is neither out nor playing
            // keeps that text, and his check mark stays as the row was instantiated.
            row->SetWicketInfo("NOT OUT");
            row->Toggle(true);
        }
        scoreBoardItems.push_back(row);
        wickets += card.isOut;
        runs += card.runs;
        balls += card.balls;
    }
    const int extras = SetExtras(&team.extras);
    // The overs come from the balls the batsmen faced: 50 balls read as 8.2. Extras add to the
    // runs but not to the balls.
    SetTotal(extras + runs, wickets, balls / BALLS_PER_OVER, balls % BALLS_PER_OVER);
    SetTopPanel(extras + runs, wickets, balls / BALLS_PER_OVER, balls % BALLS_PER_OVER);
    SetCountry(team.team.name);
    SetFlag(team.team.flag);
    if (innings >= 1 && innings <= kLastNamedInnings) SetInningsText(InningsName(innings));
    // New rows are added under the content, so the two closing rows are moved to the end again,
    // the total last.
    extrasItem->node->SetAsLastSibling();
    totalItem->node->SetAsLastSibling();
}

void ScoreBoard::Show(bool enable, SCOREBOARD_DISPLAY_COMPLETE_CALLBACK callback) {
    scoreDisplayCallback = std::move(callback);
    SetActive(enable);
    if (!enable || platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1) != 24) return;
    timeLeft = COUNT_DOWN_TIME;
    // Stops a count still running from an earlier Show, as two would both lower timeLeft.
    countDown.Stop();
    countDown = StartRoutine(CountDown());
}

Routine ScoreBoard::CountDown() {
    // The label is first written after one second, already lowered: from 5 it reads 4, 3, 2, 1, 0,
    // and the card closes as 0 is written.
    while (true) {
        co_await RealSeconds(1);
        txtSelectTimer->SetText(fmt::format("TIME LEFT: {}", --timeLeft));
        if (timeLeft > 0) continue;
        log::Info("time out");
        OnOK();
        co_return;
    }
}

// A press ends the count, so that the card closes once.
void ScoreBoard::OnOK() {
    countDown.Stop();
    ORVA_SoundManager::Play_ButtonClick();
    SetActive(false);
    if (scoreDisplayCallback) scoreDisplayCallback();
}

void ScoreBoard::Reset() {
    for (const Ref<ScoreBoardItem>& row : scoreBoardItems) Destroy(row->node);
    scoreBoardItems.clear();
    SetTotal(0, 0, 0, 0);
    SetTopPanel(0, 0, 0, 0);
    SetCountry("");
    SetFlag({});
    SetInningsText("");
}

void ScoreBoard::SetTotal(int runs, int wickets, int overs, int balls) {
    totalItem->SetRuns(fmt::format("{} - {} in {}.{} Overs", runs, wickets, overs, balls));
}

void ScoreBoard::SetTopPanel(int runs, int wickets, int overs, int balls) {
    topPanelScore->SetText(fmt::format("{}-{} ({}.{})", runs, wickets, overs, balls));
}

int ScoreBoard::SetExtras(const Score::Extras* extras) {
    // Without extras the row keeps its old text. Otherwise 4 byes, 2 leg byes, 1 wide and 3
    // no-balls read "10 ([B]4, [LB]2, [W]1, [NB]3)".
    if (!extras) return 0;
    const int sum = extras->byes + extras->legByes + extras->noBall + extras->wide;
    extrasItem->SetRuns(fmt::format("{} ([B]{}, [LB]{}, [W]{}, [NB]{})", sum, extras->byes,
                                    extras->legByes, extras->wide, extras->noBall));
    return sum;
}

void ScoreBoard::SetCountry(const std::string& country) {
    topPanelCountry->SetText(country);
}

void ScoreBoard::SetFlag(Asset<Sprite> flag) {
    topPanelFlag->SetSprite(std::move(flag));
}

void ScoreBoard::SetInningsText(const std::string& text) {
    topPanelInnings->SetText(text);
}

}  // namespace game
