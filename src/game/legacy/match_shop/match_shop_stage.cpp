#include "game/legacy/match_shop/match_shop_stage.h"

#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/match_shop/game_scene_store_manager.h"
#include "game/match/director/match_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(MatchShopStage);

namespace {

constexpr auto kShopRoad = "Staged/KitShopMatch";

}  // namespace

void MatchShopStage::Start() {
    shop = FindByType<GameSceneStoreManager>(Inactive::Include);
    // Opened by itself, it has no match to wake the shop in: the test series' road, whose match
    // has this stage, is where a player meets the shop.
    if (!shop || !MatchManager::Instance) {
        log::Info("The kit shop is staged over a match, and there is none: to {}", kShopRoad);
        return scenes::Load(kShopRoad);
    }
    for (Ref<Node> sleeper = shop->node; sleeper; sleeper = sleeper->Parent())
        sleeper->SetActive(true);
    DecideButton();
    MatchManager::OnBallReset.Add(this, &MatchShopStage::DecideButton);
}

void MatchShopStage::Update() {
    if (ended || !MatchManager::Instance) return;
    ended = MatchManager::Instance->gameStatus == GameStatus::GameEnded;
    if (ended) DecideButton();
}

void MatchShopStage::DecideButton() {
    if (!shop || !MatchManager::Instance) return;
    // The road of the single-player game meets the computer in a score-mode match, where the
    // shop stays shut: the button is decided as in the older mode, and the match then goes on in
    // its own format.
    MatchManager& director = *MatchManager::Instance;
    const int stored = GameData::MatchFormat(), played = director.matchFormat;
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, matchFormat);
    director.matchFormat = matchFormat;
    shop->EnableBatKitButton(director.gameStatus != GameStatus::GameEnded);
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, stored);
    director.matchFormat = played;
}

}  // namespace game
