#pragma once

#include "game/tournaments/results/panels/result_panel.h"

namespace game {

/// The result of a 1-vs-1 match, with its prize.
class PanelResult_OneVOne : public ResultPanel {
public:
    void OnClick_FindNewMatch();
    void Set_RequestingUI();
    void Show_Message(const std::string& message);
    /// Counts down to an agreed rematch.
    void Start_WaitingAnimation();

private:
    void ShowDetails(const LevelOverData& data) override;

    Ref<ui::Button> btn_Home, btn_Rematch, btn_FindAnotherMatch;
    Ref<ui::Label> txt_WinningAmount, txt_Status, txt_currentTimerCount;
    Ref<ui::Image> img_TimerCount_loadingCircle;
    /// Seconds.
    int maxWaitTimer = 5;

    REFLECT_DERIVED(PanelResult_OneVOne, ResultPanel, btn_Home, btn_Rematch, btn_FindAnotherMatch,
                    txt_WinningAmount, txt_Status, txt_currentTimerCount,
                    img_TimerCount_loadingCircle, maxWaitTimer, OnClick_FindNewMatch);
};

}  // namespace game
