/*
 * Slides a panel of explanatory pages into view and turns them sideways. Enabling the object
 * resets pages and buttons, then raises the panel from -1000 to 0. Each turn sets isAnimating,
 * which blocks further turns until the arriving page's tween calls AnimComplete.
 */
#include "game/legacy/tournaments/tournament_info_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

namespace game {

REGISTER(TournamentInfoManager);

void TournamentInfoManager::OnEnable() {
    ResetAll();
    const Ref<ui::Rect> panel = ui::Rect::Of(mainPanel);
    panel->SetAnchoredPosition({0, kPanelDrop});
    tween::AnchorMoveY(panel, 0, 1).Owner(this);
}

void TournamentInfoManager::ResetAll() {
    btnPlay->SetActive(false);
    // Cleared so that a turn cut short can't leave the buttons blocked at the next opening.
    isAnimating = false;
    currentInfoIndex = 0;
    for (const Ref<Node>& page : infoPanels) page->SetActive(false);
    if (!infoPanels.empty()) {
        infoPanels.front()->SetActive(true);
        ui::Rect::Of(infoPanels.front())->SetAnchoredPosition({0, 0});
    }
    btnNext->SetInteractable(!infoPanels.empty());
    btnPrev->SetInteractable(false);
    btnClose->SetActive(!isFirstTime);
    btnPrev->SetActive(!isFirstTime);
    btnNext->SetActive(true);
}

void TournamentInfoManager::Turn(int step) {
    const int next = currentInfoIndex + step;
    if (isAnimating || next < 0 || next >= static_cast<int>(infoPanels.size())) return;
    isAnimating = true;
    const Ref<ui::Rect> leaving = ui::Rect::Of(infoPanels[currentInfoIndex]);
    // With step 1, a page at 0 leaves for -3000 while the next comes from 3000 to 0; step -1
    // mirrors both moves.
    tween::AnchorMoveX(leaving, leaving->AnchoredPosition().x - step * kPageTravel, 1).Owner(this);
    const Ref<ui::Rect> coming = ui::Rect::Of(infoPanels[next]);
    coming->node->SetActive(true);
    coming->SetAnchoredPosition({step * kPageTravel, 0});
    tween::AnchorMoveX(coming, 0, 1).Owner(this).OnComplete([self = Ref(this)] {
        if (self) self->AnimComplete();
    });
    // Updated at once, not when the tween ends, because NextPressed and PrevPressed compare the
    // new index as soon as Turn returns.
    currentInfoIndex = next;
}

void TournamentInfoManager::NextPressed() {
    // Turn makes this check too, but the button changes below must not run for a press that turns
    // no page.
    if (isAnimating) return;
    Turn(1);
    btnPrev->SetInteractable(true);
    if (currentInfoIndex == static_cast<int>(infoPanels.size()) - 1) {
        btnNext->SetInteractable(false);
        if (isFirstTime) {
            btnNext->SetActive(false);
            btnPlay->SetActive(true);
        }
    }
}

void TournamentInfoManager::PrevPressed() {
    if (isAnimating) return;
    Turn(-1);
    btnNext->SetInteractable(true);
    if (currentInfoIndex == 0) btnPrev->SetInteractable(false);
}

void TournamentInfoManager::ClosePressed() {
    const Vec3 at = mainPanel->Position();
    // Only the height changes. The node is switched off after the move, and the next OnEnable puts
    // the panel back at its starting point.
    tween::Move(mainPanel, {at.x, kPanelDrop, at.z}, 0.5f)
        .Owner(this)
        .OnComplete([self = Ref(this)] {
            if (self) self->OnCloseEnd();
        });
}

void TournamentInfoManager::OnCloseEnd() {
    node->SetActive(false);
}

}  // namespace game
