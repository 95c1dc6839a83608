/*
 * Shows the offline popup in its normal or World Cup form. Closing it hides it and, if the server
 * manager finds the network back, tells the listeners and starts afresh in a scene chosen from the
 * current one.
 */
#include "game/session/auth/no_internet_popup.h"

#include "game/foundation/config/scene_names.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr std::string_view kScenesThatCanReload[] = {scene_names::kAuthentication,
                                                     scene_names::kHome, scene_names::kTournaments,
                                                     scene_names::kWorldCup};

// A listed scene is loaded again as it is. A match that was loading falls back to the tournaments,
// and other scenes go home.
std::string SceneToGoOnWith() {
    const std::string current = scenes::Current();
    if (std::ranges::count(kScenesThatCanReload, current) > 0) return current;
    return current == scene_names::kLoadingMatch ? scene_names::kTournaments : scene_names::kHome;
}

}  // namespace

REGISTER(NoInternetPopup);

void NoInternetPopup::ShowPopup() {
    const bool worldCup =
        worldCupPopup && DataBankManager::Instance()->GetCurrentGameMode() == GameMode::WorldCup;
    // The World Cup form is optional; without it the normal one shows in every mode.
    if (worldCupPopup) worldCupPopup->SetActive(worldCup);
    normalPopup->SetActive(!worldCup);
    SetActive(true);
}

void NoInternetPopup::Close() {
    SetActive(false);
    ServerManager& server = *ServerManager::Instance;
    if (!server.Check_IsInternetAvailable()) return;
    OnInternetPromptDismiss.Raise();
    server.StartAfresh(SceneToGoOnWith());
}

}  // namespace game
