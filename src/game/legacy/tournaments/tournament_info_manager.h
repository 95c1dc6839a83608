#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
}

namespace game {

/// The pages that explain the tournaments, turned sideways one at a time.
class TournamentInfoManager : public Behaviour {
public:
    int currentInfoIndex = 0;
    bool isAnimating = false;

    void ResetAll();
    void NextPressed();
    void PrevPressed();
    void AnimComplete() { isAnimating = false; }
    void ClosePressed();
    void OnCloseEnd();

private:
    static constexpr float kPageTravel = 3000, kPanelDrop = -1000;

    void OnEnable() override;
    void Turn(int step);

    Ref<Node> mainPanel;
    std::vector<Ref<Node>> infoPanels;
    Ref<ui::Button> btnNext, btnPrev, btnClose, btnPlay;
    /// Shown to a newcomer: no way back or out until Play on the last page.
    bool isFirstTime = false;

    REFLECT(TournamentInfoManager, mainPanel, infoPanels, btnNext, btnPrev, btnClose, btnPlay,
            isFirstTime, NextPressed, PrevPressed, ClosePressed);
};

}  // namespace game
