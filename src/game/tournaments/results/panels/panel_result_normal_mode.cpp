/*
 * Fills the details of a tournament result from one set of match data. The sums come first, then
 * the league panel, the rain rule and the match limit. The base class has already written the
 * total runs, and the rain-rule step writes that label again with its own figure. Two taps are
 * handled here as well: the note on the rain rule, and the search for another match.
 */
#include "game/tournaments/results/panels/panel_result_normal_mode.h"

#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/results/next_match.h"

namespace game {
namespace {

constexpr int kMostRunPoints = 1000;
constexpr float kDLInfoSeconds = 8;

}  // namespace

REGISTER(PanelResult_NormalMode);

void PanelResult_NormalMode::PointsRow::Show(int pointsEach, int points) const {
    multiplier->SetText(fmt::format("X {}", pointsEach));
    ShowNumber(earned, points);
}

void PanelResult_NormalMode::ShowDetails(const LevelOverData& data) {
    Set_BasicData(data);
    Set_TournamentMode(data);
    Set_DLFlow(data);
    Set_MatchLimit(data);
}

void PanelResult_NormalMode::Set_BasicData(const LevelOverData& data) {
    // The points for runs are held between 0 and 1000: 120 runs at 2 each give 240, 600 runs give
    // 1000 and not 1200, and a total below zero gives 0.
    const int runPoints =
        math::Clamp(data.totalRun_Player * data.total_1s_Value, 0, kMostRunPoints);
    // Under the rain rule the average score stands as it is, neither multiplied nor clamped.
    runs.Show(data.total_1s_Value, data.dl_method == 1 ? data.avg_score : runPoints);
    fours.Show(data.total_4s_Value, data.total_4s_hit * data.total_4s_Value);
    sixes.Show(data.total_6s_Value, data.total_6s_hit * data.total_6s_Value);
    wickets.Show(data.total_Wickets_Value, data.total_Wickets_hit * data.total_Wickets_Value);
    ShowNumber(txt_Earned_TotalPoints, data.ptsEarned);
    ShowNumber(txt_overallPoints, data.totalPTS);
    img_MMRStatusIcon->SetActive(data.isCounted);
    // An uncounted match shows the same word for both gains, and returns before a won or lost icon
    // is chosen.
    if (!data.isCounted) {
        txt_Earned_MMR->SetText(std::string(UncountedText(data)));
        txt_Earned_XP->SetText(std::string(UncountedText(data)));
        return;
    }
    ShowNumber(txt_Earned_MMR, data.currentMMR);
    img_MMRStatusIcon->SetSprite(data._isWon ? sprite_MMR_Won : sprite_MMR_Lost);
    txt_Earned_XP->SetText(XpText(data._isWon));
}

void PanelResult_NormalMode::Set_TournamentMode(const LevelOverData& data) {
    panel_QZ->SetActive(data.isQzTournament);
    panel_NonQZ->SetActive(!data.isQzTournament);
    if (!data.isQzTournament) return;
    ShowNumber(txt_totalLeagueCredits, data.totalPTS);
    txt_UT_Earned->SetText(text::Number(data.utEarned));
    // A loss puts zero for both the multiplier and the product. With 40 runs, a multiplier of 0.5
    // and 20 earned, a win shows 40, 0.5 and 20, and a loss 40, 0 and 0.
    const auto ifWon = [&](float amount) { return text::Number(data._isWon ? amount : 0); };
    txt_UT_Splitup->SetText(fmt::format("{} X {} = {}", data.totalRun_Player,
                                        ifWon(data.utMultiplier), ifWon(data.utEarned)));
}

void PanelResult_NormalMode::Set_DLFlow(const LevelOverData& data) {
    const bool byRainRule = data.dl_method == 1;
    dl_infoBtn->SetActive(byRainRule);
    ShowNumber(txt_Earned_Win, byRainRule ? data.dlVictory : data.winPoint);
    // Without the rain rule a total of -10 is shown as 0 here, while the base class's player score
    // keeps the minus.
    if (!byRainRule) return ShowNumber(txt_TotalRun, std::max(data.totalRun_Player, 0));
    lbl_TotalRun->SetText("DL Runs");
    lbl_Win->SetText("DL Win");
    // A negative `dlVictory` turns the runs to 0 whatever the average score is.
    ShowNumber(txt_TotalRun, data.dlVictory < 0 ? 0 : data.avg_score);
}

void PanelResult_NormalMode::Set_MatchLimit(const LevelOverData& data) {
    const bool limited = data.matchLimit == 1;
    // With a limit of 5, the fifth match connected uses it up and disables the button; after 3 the
    // label reads "Match Played 3 of 5". Without a limit the counts are ignored.
    const bool usedUp = limited && data.totalMatchConnected >= data.matchLimitCount;
    txt_Matchsleft->SetActive(limited);
    btn_NextMatch->SetInteractable(!usedUp);
    if (usedUp) {
        tween::Scale(txt_Matchsleft, 1.15f, 0.8f).Loops(tween::kForever, tween::Loop::Yoyo);
    } else if (limited) {
        txt_Matchsleft->SetText(
            fmt::format("Match Played {} of {}", data.totalMatchConnected, data.matchLimitCount));
    }
}

void PanelResult_NormalMode::OnClick_DLInfo() {
    if (dl_panel->ActiveSelf()) return HideDLInfo();
    dl_panel->SetActive(true);
    Invoke("HideDLInfo", kDLInfoSeconds);
}

void PanelResult_NormalMode::HideDLInfo() {
    // Closing by hand must also drop the timer. Otherwise a note opened at 0 seconds, closed at 3
    // and opened again at 5 would vanish at 8, after three seconds instead of eight.
    CancelInvoke("HideDLInfo");
    dl_panel->SetActive(false);
}

void PanelResult_NormalMode::OnClick_FindNewMatch() {
    if (!next_match::Request(GameMode::VRD)) return;
    // `FindNewMatch` takes a plain function pointer, so this lambda can't capture anything.
    FindNewMatch(btn_NextMatch, [](const Tournament& pot) {
        DataBankManager::Instance()->EncryptSessionTournamentData(pot);
    });
}

}  // namespace game
