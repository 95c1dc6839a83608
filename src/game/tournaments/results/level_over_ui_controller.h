#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/commentary/comment_types.h"
#include "game/tournaments/results/level_over_data.h"

namespace engine::ui {
class Button;
}

namespace game {

class PanelResult_NormalMode;
class PanelResult_NVRDMode;
class PanelResult_OneVOne;
class PanelResult_PracticeMode;
class ResultPanel;
class ResultScreen_Animator;

/// The result layer of an online match: the banner, the kit bag that was won, the panel of the game
/// mode, and the ways home and into the next match.
class LevelOver_UIController : public Behaviour {
public:
    using LevelOverData = game::LevelOverData;
    using NVRD_ResultData = game::NVRD_ResultData;

    /// Fills the panel of the game mode, which stays hidden until `ShowResultAnim` has run.
    void Setup_ResultScreen(const LevelOverData& data);
    void ShowResultAnim();
    /// Takes away the match's own screens and hushes the crowd, as the result comes up.
    void HideMatch();
    void Show_ApiLoading(bool _canShow);
    void Show_OneVOneStatus(const std::string& message);
    void Start_OneVOne_WaitingAnimation();
    const LevelOverData& Data() const { return m_Data; }
    /// The panel of the game mode.
    Ref<ResultPanel> CurrentPanel() const;
    /// None when the opponent's runs are no whole number.
    static std::optional<CommentTypes> ResultComment(const LevelOverData& data);

    /// The step after the banner: the kit bag, if one was won, and then the panel.
    void Onclick_Effect();
    void OnClick_Home();
    /// The same, and the button can't be tapped again.
    void OnClick_HomeOnce(Ref<ui::Button> button);
    void OnClick_PlayAgain();
    void Onclick_RequestRematch();

private:
    void OnClick_Kitbag();
    void OnKitbagClosed();

    Ref<PanelResult_NormalMode> mPanelResultNormalMode;
    Ref<PanelResult_NVRDMode> mpanelResultNvrdMode;
    Ref<PanelResult_PracticeMode> mpanelResultPracticeMode;
    Ref<PanelResult_OneVOne> mPanelResultOneVOne;
    /// The in-match layers, which make way for the result.
    std::vector<Ref<Node>> panel_GamePlayeUi;
    Ref<ui::Button> _nextMatchButton;
    Ref<ResultScreen_Animator> resultScreenAnim;
    LevelOverData m_Data;

    REFLECT(LevelOver_UIController, mPanelResultNormalMode, mpanelResultNvrdMode,
            mpanelResultPracticeMode, mPanelResultOneVOne, panel_GamePlayeUi, _nextMatchButton,
            resultScreenAnim, Onclick_Effect, OnClick_Home, OnClick_HomeOnce, OnClick_PlayAgain,
            Onclick_RequestRematch);
};

}  // namespace game
