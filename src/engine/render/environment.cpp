/*
 * Keeps environments in the order they were enabled and picks the last one still running.
 */
#include "engine/render/environment.h"

#include "engine/render/render_system.h"

namespace engine {

REGISTER(Environment);

Ref<Environment> Environment::Current() {
    Ref<Environment> latest;
    for (const Ref<Environment>& environment : World::Get<RenderSystem>().environments) {
        if (environment && environment->IsRunning()) latest = environment;
    }
    return latest;
}

void Environment::OnEnable() {
    std::vector<Ref<Environment>>& all = World::Get<RenderSystem>().environments;
    // Enabling one again moves it to the end instead of listing it twice.
    std::erase(all, Ref(this));
    all.push_back(this);
}

}  // namespace engine
