#include "game/legacy/modes/team_loading.h"

#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/legacy/modes/legacy_scene_router.h"

namespace game {

REGISTER(TeamLoading);

void TeamLoading::Start() {
    const std::string scene = LegacySceneRouter::SceneForFormat(GameData::MatchFormat());
    if (scenes::Exists(scene)) return scenes::Load(scene);
    // Reached without the check of `StartFormat`: back to the home of old, with the notice.
    LegacySceneRouter::AnnounceComingSoon(scene);
    scenes::Load(scene_names::kLegacyHome);
}

}  // namespace game
