/*
 * Declares the popup for a failed score upload, whose buttons reach its methods by their reflected
 * names, so renaming one means updating the scene as well.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class LevelOver_UIController;

/// Asks what to do about a score that was not uploaded. It sends nothing itself.
class GameResultErrorFlowHandler : public Behaviour {
public:
    void Show_Popup();
    void OnClick_RetryUpdatescoreApi();
    void OnClicK_Cencel();
    // True leaves for home; false returns to the retry step.
    void OnClick_CancelFlow_Decision(bool _isCancelling);
    void OnClick_UpdateSoon_Okay();

private:
    // Shows one step and hides the others, so steps need not close each other.
    void ShowStep(const Ref<Node>& step);

    Ref<LevelOver_UIController> m_leveoverController;
    Ref<Node> go_GameResult_RetryFlow, go_GameResult_UpdateSoonFlow, go_GameResult_CencelFlow;

    REFLECT(GameResultErrorFlowHandler, m_leveoverController, go_GameResult_RetryFlow,
            go_GameResult_UpdateSoonFlow, go_GameResult_CencelFlow, Show_Popup,
            OnClick_RetryUpdatescoreApi, OnClicK_Cencel, OnClick_CancelFlow_Decision,
            OnClick_UpdateSoon_Okay);
};

}  // namespace game
