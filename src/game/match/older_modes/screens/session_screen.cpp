/*
 * Shows the innings played so far and counts down to the next session. Summary panels are added
 * one by one and pile up until Reset destroys them. Show starts a timer that ticks each second,
 * lowers the time and rewrites the text. The timer running out and the next button both end in
 * Finish, which hides the screen, stops the timer and runs the callback.
 */
#include "game/match/older_modes/screens/session_screen.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "game/match/older_modes/screens/session_screen_innings_summary.h"

namespace game {
namespace {

constexpr int kMinute = 60, kHour = 3600;

}  // namespace

REGISTER(SessionScreen);

SessionScreen::Remaining SessionScreen::DescribeRemaining(float seconds) {
    // Fractions are dropped before a unit is chosen, so 61.9 reads "1:01" in minutes. For 3725 the
    // hours are 1, the minutes 62 % 60 = 2 and the seconds 5, which gives "1:2:05"; only the last
    // part is padded. Seconds alone are written from the untruncated value.
    const int whole = static_cast<int>(seconds);
    if (whole > kHour) {
        return {
            fmt::format("{}:{}:{:02}", whole / kHour, whole / kMinute % kMinute, whole % kMinute),
            "hours.."};
    }
    if (whole > kMinute)
        return {fmt::format("{}:{:02}", whole / kMinute, whole % kMinute), "minutes.."};
    return {text::Number(seconds), "seconds.."};
}

void SessionScreen::SetInningsInfo(const std::string& text) {
    inningsInfoText->SetText(text);
}
void SessionScreen::SetSessionInfo(const std::string& text) {
    sessionInfoText->SetText(text);
}

void SessionScreen::Reset() {
    // The nodes are destroyed before the list is cleared, since the list holds the references used
    // to reach them.
    for (const Ref<SessionScreenInningsSummary>& summary : sessionScreenInningsSummaryList)
        Destroy(summary->node);
    sessionScreenInningsSummaryList.clear();
}

void SessionScreen::BuildSummaryPanel(Asset<Sprite> flag, const std::string& teamInfo,
                                      const std::string& scoreInfo, const std::string& batsman1,
                                      const std::string& batsman1data, const std::string& batsman2,
                                      const std::string& batsman2data, const std::string& bowler1,
                                      const std::string& bowler1data, const std::string& bowler2,
                                      const std::string& bowler2data) {
    const Ref<SessionScreenInningsSummary> summary =
        Instantiate(inningsSummaryPanelInstance, inningsSummaryHolder);
    summary->SetTeamInfo(teamInfo, std::move(flag));
    summary->SetScoreInfo(scoreInfo);
    summary->SetBatsman_1_Info(batsman1, batsman1data);
    summary->SetBatsman_2_Info(batsman2, batsman2data);
    summary->SetBowler_1_Info(bowler1, bowler1data);
    summary->SetBowler_2_Info(bowler2, bowler2data);
    summary->SetActive(true);
    sessionScreenInningsSummaryList.push_back(summary);
}

void SessionScreen::BuildSummaryPanel(const score_texts::InningsSummary& summary) {
    // Reads the first two batsmen and the first two bowlers, so the summary must have both entries
    // of each.
    BuildSummaryPanel(summary.flag, summary.teamLine, summary.scoreLine, summary.batsmen[0].name,
                      summary.batsmen[0].figures, summary.batsmen[1].name,
                      summary.batsmen[1].figures, summary.bowlers[0].name,
                      summary.bowlers[0].figures, summary.bowlers[1].name,
                      summary.bowlers[1].figures);
}

void SessionScreen::Show(float waitTime, CALLBACK onDone) {
    timeDuration = waitTime;
    callback = std::move(onDone);
    SetActive(true);
    // Writes the full time at once, as the first tick comes a second later. A wait of 3 reads 3,
    // 2, 1, and the third tick finishes.
    ShowTimeRemaining();
    // Showing the screen again would otherwise add a second repeating call and make the time run
    // twice as fast.
    CancelInvoke("TimeCounter");
    InvokeRepeating("TimeCounter", 1, 1);
}

void SessionScreen::TimeCounter() {
    timeDuration -= 1;
    ShowTimeRemaining();
}

void SessionScreen::ShowTimeRemaining() {
    if (timeDuration <= 0) return Finish();
    const Remaining remaining = DescribeRemaining(timeDuration);
    timeCounter->SetText(remaining.time);
    msgEnd->SetText(remaining.unit);
}

void SessionScreen::OnNextButtonClick() {
    Finish();
}

void SessionScreen::Finish() {
    SetActive(false);
    CancelInvoke("TimeCounter");
    // The callback is emptied before it runs, so a second Finish does not repeat it. As the timer
    // is already cancelled, a callback that calls Show again keeps its new timer and its new
    // callback.
    if (callback) std::exchange(callback, nullptr)();
}

}  // namespace game
