/*
 * Loads the stadium scene on start, and when it has loaded sets the default time scale and shows
 * the game scene.
 */
#include "game/match/setup/match_manager_test1.h"

#include "game/foundation/assets/addressable_loader.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"

namespace game {

REGISTER(MatchManager_test1);

void MatchManager_test1::Start() {
    AddressableLoader::Instance()->LoadScene(
        MatchManager::Get_StadiumAddress(), WhileAlive(this, &MatchManager_test1::OnStadiumLoaded));
}

void MatchManager_test1::OnStadiumLoaded() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // Done in the callback, so this call never comes before the ground.
    gameScene->SetActive(true);
}

}  // namespace game
