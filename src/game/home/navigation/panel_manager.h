#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"
#include "game/foundation/util/singleton.h"
#include "game/prelude.h"

namespace game {

class HomeScreenSlideAnimation;

/// The home scene's stack of panels. At its root, the back key asks whether to quit.
class PanelManager : public Singleton<PanelManager> {
public:
    /// Opens a panel, or returns to one that is open. From the main panel, the home frame slides
    /// out first.
    void SwitchPanel(NodeOf panel, bool canHidePrevious = true);
    /// `SwitchPanel` for scene files.
    void Open(Ref<Node> panel) { SwitchPanel(panel); }
    void GoBack();
    /// A panel that has closed itself leaves the stack: on top, as `GoBack`; below the top,
    /// where another panel opened over it while it was closing, it is taken out.
    void Leave(Ref<Node> panel);
    void Show_QuitPopup();

private:
    void Awake() override;
    void Update() override;
    void LeaveMainPanel(const Ref<Node>& panel, bool canHidePrevious);
    void ReturnToMainPanel();
    void Push(const Ref<Node>& panel, bool canHidePrevious);
    void Pop();
    void ShowBackButton(bool shown);

    Ref<HomeScreenSlideAnimation> homeScreenSlideAnimation;
    Ref<Node> mainPanel;
    /// In the top bar, one at a time.
    Ref<Node> image_home, btn_back;
    /// Loaded when this wakes, so that the match finds them ready.
    std::vector<Asset<Texture>> premiumAssets;

    std::vector<Ref<Node>> panelStack;
    bool isQuitPopupActive = false;

    REFLECT(PanelManager, homeScreenSlideAnimation, mainPanel, image_home, btn_back, premiumAssets,
            Open, GoBack, Leave, Show_QuitPopup);
};

}  // namespace game
