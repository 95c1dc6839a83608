#include "game/match/hud/kit_portraits.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/outfit.h"

namespace game {

REGISTER(KitPortraits);

void KitPortraits::Awake() {
    Instance = this;
    for (Stand& stand : stands) stand.camera->SetEnabled(false);
}

Asset<Texture> KitPortraits::Draw(const PlayerCard& card, const std::string& kit) {
    if (stands.empty()) return {};
    const std::string shows =
        fmt::format("{} {} {}", card.unique_id, kit, static_cast<int>(card.char_type));
    auto stand = std::ranges::find(stands, shows, &Stand::shows);
    if (stand == stands.end()) {
        stand = std::ranges::min_element(stands, {}, &Stand::used);
        Dress(*stand, card, kit);
        stand->shows = shows;
    }
    stand->used = ++draws;
    stand->camera->SetEnabled(true);
    lights->SetActive(true);
    return stand->camera->Target();
}

void KitPortraits::PutAway() {
    for (Stand& stand : stands) stand.camera->SetEnabled(false);
    lights->SetActive(false);
}

Ref<Node> KitPortraits::FigureOf(const Asset<Texture>& picture) const {
    for (const Stand& stand : stands) {
        if (picture && picture.Get() == stand.camera->Target().get())
            return stand.man->ActiveSelf() ? stand.man : stand.woman;
    }
    return nullptr;
}

void KitPortraits::Dress(Stand& stand, const PlayerCard& card, const std::string& kit) const {
    const bool woman = card.char_type == CharType::Female;
    stand.man->SetActive(!woman);
    stand.woman->SetActive(woman);
    const Ref<Node> figure = woman ? stand.woman : stand.man;
    const Ref<CharacterCustomizer> looks = figure->Get<CharacterCustomizer>();
    looks->playerProfile.char_type = card.char_type;
    // Bareheaded, as on every card, whether he bats or bowls.
    looks->CustomizeCharacterForUI(card.unique_id, kit, false);
    // The head and hair come from prefabs of the match's layer, which its cameras would see.
    for (const Ref<Renderer>& part : figure->GetAllInChildren<Renderer>(Inactive::Include))
        part->node->layer = node->layer;
}

}  // namespace game
