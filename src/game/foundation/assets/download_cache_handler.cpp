#include "game/foundation/assets/download_cache_handler.h"

#include <map>

#include "engine/scene/world.h"
#include "game/foundation/util/utils.h"

namespace game {
namespace {

/// In the world, so that textures go before the graphics context does.
struct SpriteCache : System {
    void Run(Phase) override {}

    std::map<std::string, Asset<Sprite>> sprites;
};

}  // namespace

Task<Asset<Sprite>> DownloadCacheHandler::CheckAndDownload(std::string key, std::string url) {
    auto& cache = World::Get<SpriteCache>().sprites;
    if (cache.contains(key)) co_return cache[key];
    const Asset<Sprite> sprite = Sprite::FromTexture(co_await Utils::DownloadImageAsync(url));
    if (!sprite) co_return nullptr;
    co_return cache.try_emplace(key, sprite).first->second;
}

}  // namespace game
