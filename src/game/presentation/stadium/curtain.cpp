/*
 * Shows and hides the loading panel, keeping the closed flag in step with it.
 */
#include "game/presentation/stadium/curtain.h"

#include "game/session/auth/scene_loading_panel.h"

namespace game {

REGISTER(Curtain);

void Curtain::Shut(EventType) {
    isClosed = true;
    _sceneLoadingPanel->SetActive(true);
}

void Curtain::CloseLoadingPanel() {
    // The panel finishes its simulation while still active, and is hidden after that.
    _sceneLoadingPanel->FinishSimulation();
    _sceneLoadingPanel->SetActive(false);
    isClosed = false;
    // Opening clears this as well, so a caller's setting doesn't outlast the curtain.
    IsCurtainDontOverrideEnabled = false;
}

}  // namespace game
