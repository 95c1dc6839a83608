/*
 * Keeps the open panels in a stack whose bottom is the main panel, and shows or hides nodes as the
 * stack changes. Opening from the bottom first slides the home frame out, then brings the top bar
 * back with a back button and pushes the panel. Getting back to the bottom plays this in reverse.
 * Callbacks are wrapped in `WhileAlive`, because a slide or popup may end after this object is
 * gone.
 */
#include "game/home/navigation/panel_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/foundation/assets/addressables_extension.h"
#include "game/home/motion/ui_animator.h"
#include "game/home/navigation/home_screen_slide_animation.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(PanelManager);

void PanelManager::Awake() {
    if (!BecomeInstance()) return;
    // The stack is never empty from here on, and the calls to `back()` rely on that.
    panelStack = {mainPanel};
    for (const Asset<Texture>& texture : premiumAssets) AddressablesExtension::LoadAssetX(texture);
}

void PanelManager::Update() {
    // Another popup may have replaced the question, which is then never answered.
    if (isQuitPopupActive && !GenericPopup::instance->IsPopupActive()) isQuitPopupActive = false;
    if (input::KeyPressed("Escape") && panelStack.size() <= 1 && !isQuitPopupActive) {
        // Taking the key keeps the same press from also being handled elsewhere, for instance by
        // the popup that is about to open.
        input::TakeKey("Escape");
        Show_QuitPopup();
    }
}

void PanelManager::SwitchPanel(NodeOf target, bool canHidePrevious) {
    const Ref<Node> panel = target;
    log::Info("switch : changing :{} ,{}", panelStack.size(), panel->name);
    // The push waits for the slide to end, so the stack still has a size of 1 while the frame
    // moves out.
    if (panelStack.size() == 1) {
        homeScreenSlideAnimation->PlaySlideAnimation(
            false, WhileAlive(this, [=, this] { LeaveMainPanel(panel, canHidePrevious); }));
    } else if (std::ranges::count(panelStack, panel) > 0) {
        while (panelStack.back() != panel) Pop();
        // The panel may have been hidden by the one above it. With main, A and B open, switching
        // to A pops B and shows A again.
        panel->SetActive(true);
    } else {
        Push(panel, canHidePrevious);
    }
}

void PanelManager::LeaveMainPanel(const Ref<Node>& panel, bool canHidePrevious) {
    const auto bringTopBar =
        WhileAlive(this, [this] { homeScreenSlideAnimation->PlayTopPanelSlideIn(); });
    // The whole frame is off the screen by now. The top bar returns after the panel's own motion,
    // or at once if it has none.
    if (const Ref<UiAnimator> animator = panel->Get<UiAnimator>()) {
        animator->PlayEnableAnimation(bringTopBar);
    } else {
        homeScreenSlideAnimation->PlayTopPanelSlideIn();
    }
    ShowBackButton(true);
    Push(panel, canHidePrevious);
}

void PanelManager::GoBack() {
    log::Info("switch : going back :{} , from {}", panelStack.size(), panelStack.back()->name);
    // At the bottom nothing is popped, but the main panel is still shown and the return motion
    // still plays.
    if (panelStack.size() > 1) Pop();
    panelStack.back()->SetActive(true);
    if (panelStack.back() == mainPanel) ReturnToMainPanel();
}

void PanelManager::Leave(Ref<Node> panel) {
    if (panel == mainPanel) return;
    if (panelStack.size() > 1 && panelStack.back() == panel) return GoBack();
    // The panels above it stay as they are, and a panel that is not on the stack changes nothing.
    std::erase(panelStack, panel);
}

void PanelManager::ReturnToMainPanel() {
    ORVA_SoundManager::Play_PopupClose();
    DataBankManager::IsPlayerProfile = DataBankManager::IsShopOpen = false;
    // The bar leaves alone first, so that its buttons are swapped out of sight before the whole
    // frame slides in.
    homeScreenSlideAnimation->PlayTopPanelSlideOut(WhileAlive(this, [this] {
        ShowBackButton(false);
        ServerManager::Instance->ShowStumpLoadingPanel(false);
        homeScreenSlideAnimation->PlaySlideAnimation(true);
    }));
}

// The stack changes first, because a panel may navigate as it comes or goes.
void PanelManager::Push(const Ref<Node>& panel, bool canHidePrevious) {
    const Ref<Node> previous = panelStack.back();
    panelStack.push_back(panel);
    panel->SetActive(true);
    // Enabling the panel may already have closed it again. The previous panel is then back on top
    // and must stay visible, hence the comparison with the present top and not with `panel`.
    if (canHidePrevious && previous != panelStack.back()) previous->SetActive(false);
}

void PanelManager::Pop() {
    // Keeps hold of the node, since `pop_back` destroys the stack's own reference before the node
    // is hidden.
    const Ref<Node> top = panelStack.back();
    panelStack.pop_back();
    top->SetActive(false);
}

void PanelManager::ShowBackButton(bool shown) {
    image_home->SetActive(!shown);
    btn_back->SetActive(shown);
}

void PanelManager::Show_QuitPopup() {
    // Keeps another press of the back key from asking again. It is cleared by the NO button, or by
    // `Update` once no popup is active.
    isQuitPopupActive = true;
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = "ARE YOU SURE TO QUIT ?",
        .YesButtonString = "YES",
        .NoButtonString = "NO",
        .YesButtonCallback = [] { World::Current().RequestQuit(); },
        .NoButtonCallback = WhileAlive(this, [this] { isQuitPopupActive = false; }),
    });
}

}  // namespace game
