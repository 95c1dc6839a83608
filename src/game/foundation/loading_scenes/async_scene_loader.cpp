/*
 * Prepares sound, time scale and loading panel, then waits in a routine for the panel before
 * loading the match scene. The match format decides whether the room client or the server manager
 * does the loading.
 */
#include "game/foundation/loading_scenes/async_scene_loader.h"

#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/tips/tips_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/auth/scene_loading_panel.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/rooms/room_client.h"

namespace game {
namespace {

constexpr float kSecondsForEachTip = 0.75f;
constexpr int kTipChanges = 5;

}  // namespace

REGISTER(AsyncSceneLoader);

void AsyncSceneLoader::Start() {
    ORVA_SoundManager::Play_BG(false);
    if (DataBankManager::Instance()) DataBankManager::Instance()->isGamePlayStarted = true;
    // Set before the routine starts, so that a scale left by an earlier scene doesn't carry over
    // into its timed waits.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    _sceneLoadingPanel->FinishSimulation();
    // The tip card is this screen's tip.
    if (tips) _sceneLoadingPanel->HideTipLine();
    StartRoutine(LoadYourAsyncScene());
}

Routine AsyncSceneLoader::LoadYourAsyncScene() {
    // Nothing is loaded until the panel reports completion, however long that takes.
    co_await Until([this] { return _sceneLoadingPanel->IsLoadingCompleted(); });
    if (GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer) {
        // The room's calls wait for the scene, so that it misses none of them.
        platform::RoomClient::Instance().LoadScene(scene_names::kMatch);
        // Keeps the tips turning after the load has been requested.
        co_await ChangeTips();
    } else {
        co_await ServerManager::LoadSceneAsync(scene_names::kMatch, true);
    }
}

Routine AsyncSceneLoader::ChangeTips() {
    // Five changes 0.75 seconds apart take 3.75 seconds; the wait comes first, so the opening tip
    // gets its full time too.
    for (int change = 0; change < kTipChanges; ++change) {
        co_await Seconds(kSecondsForEachTip);
        tips->ShowRandomTip();
    }
}

}  // namespace game
