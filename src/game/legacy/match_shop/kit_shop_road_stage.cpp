/*
 * Carries one node through the scenes from the test series' set-up to the match, then loads the
 * shop's scene over that match. OnSceneLoaded destroys the node once a scene off the road replaces
 * the last, or else sets the two flags that Update polls each frame.
 */
#include "game/legacy/match_shop/kit_shop_road_stage.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "game/foundation/config/scene_names.h"
#include "game/match/director/match_manager.h"

namespace game {

REGISTER(KitShopRoadStage);

namespace {

constexpr auto kShopStage = "Staged/MatchShop";

}  // namespace

bool KitShopRoadStage::OnTheRoad(const std::string& scene) {
    constexpr std::array<std::string_view, 6> road{
        scene_names::kTestSeriesSetUp, scene_names::kLoadingSquad, scene_names::kLoadingVersus,
        scene_names::kLoadingMatch,    scene_names::kMatch,        scene_names::kStadiumSelection};
    return std::ranges::find(road, scene) != road.end();
}

void KitShopRoadStage::Start() {
    // Asked for before the first load, which would otherwise take this node away with its scene.
    KeepAcrossScenes(node);
    scenes::Loaded().Add(this, &KitShopRoadStage::OnSceneLoaded);
    scenes::Load(scene_names::kTestSeriesSetUp);
}

void KitShopRoadStage::OnSceneLoaded(const std::string& scene, scenes::Mode mode) {
    // An additive load, such as the shop's own, leaves the match in place, so it must not end the
    // road.
    if (mode == scenes::Mode::Additive) return;
    if (!OnTheRoad(scene)) {
        log::Info("The kit shop's road ends in {}", scene);
        return Destroy(node);
    }
    inMatch = scene == scene_names::kMatch;
    staged = false;
}

void KitShopRoadStage::Update() {
    // The shop is for the striker at the crease: it wakes when the first ball is ready, past the
    // toss, the lesson and the bowler's run-up.
    if (!inMatch || staged || !MatchManager::Instance || !MatchManager::Instance->hasMatchStarted)
        return;
    // Set before the load is requested, so that later frames do not request it again.
    staged = true;
    scenes::LoadAsync(kShopStage, scenes::Mode::Additive);
}

}  // namespace game
