#pragma once

#include "game/tournaments/results/panels/result_panel.h"

namespace game {

/// The result of a tournament match, with the sum that makes its points.
class PanelResult_NormalMode : public ResultPanel {
public:
    void OnClick_FindNewMatch();
    /// Opens the note on the rain rule for a few seconds, or closes it.
    void OnClick_DLInfo();

private:
    /// A line of the sum.
    struct PointsRow {
        Ref<ui::Label> multiplier, earned;

        void Show(int pointsEach, int points) const;

        REFLECT(PointsRow, multiplier, earned);
    };

    void ShowDetails(const LevelOverData& data) override;
    void Set_BasicData(const LevelOverData& data);
    void Set_TournamentMode(const LevelOverData& data);
    void Set_DLFlow(const LevelOverData& data);
    void Set_MatchLimit(const LevelOverData& data);
    void HideDLInfo();

    PointsRow runs, fours, sixes, wickets;
    Ref<ui::Label> lbl_TotalRun, lbl_Win;
    Ref<ui::Label> txt_Earned_Win, txt_Earned_TotalPoints, txt_Earned_XP, txt_Earned_MMR,
        txt_overallPoints;
    Ref<ui::Image> img_MMRStatusIcon;
    Asset<Sprite> sprite_MMR_Won, sprite_MMR_Lost;
    Ref<Node> panel_QZ, panel_NonQZ;
    Ref<ui::Label> txt_totalLeagueCredits, txt_UT_Earned, txt_UT_Splitup;
    /// Its own text says that the limit is reached.
    Ref<ui::Label> txt_Matchsleft;
    Ref<Node> dl_infoBtn, dl_panel;
    Ref<ui::Button> btn_NextMatch;

    REFLECT_DERIVED(PanelResult_NormalMode, ResultPanel, runs, fours, sixes, wickets, lbl_TotalRun,
                    lbl_Win, txt_Earned_Win, txt_Earned_TotalPoints, txt_Earned_XP, txt_Earned_MMR,
                    txt_overallPoints, img_MMRStatusIcon, sprite_MMR_Won, sprite_MMR_Lost, panel_QZ,
                    panel_NonQZ, txt_totalLeagueCredits, txt_UT_Earned, txt_UT_Splitup,
                    txt_Matchsleft, dl_infoBtn, dl_panel, btn_NextMatch, OnClick_FindNewMatch,
                    OnClick_DLInfo, HideDLInfo);
};

}  // namespace game
