/*
 * Shares a few camera stands among the cards that need a man drawn in another kit. Draw finds or
 * dresses a stand and records the holder, LetGo takes the holder off again, and both finish in
 * Refresh, which runs just the cameras that somebody holds.
 */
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
    // Nobody holds a stand yet, so this turns the cameras and lights off.
    Refresh();
}

Asset<Texture> KitPortraits::Draw(const PlayerCard& card, const std::string& kit,
                                  Component& holder) {
    // A holder has one picture at a time. Letting go first keeps it from being listed twice and
    // frees its old stand for reuse.
    LetGo(holder);
    if (stands.empty()) return {};
    const std::string shows =
        fmt::format("{} {} {}", card.unique_id, kit, static_cast<int>(card.char_type));
    auto stand = std::ranges::find(stands, shows, &Stand::shows);
    if (stand == stands.end()) {
        // One that nobody shows, if there is one.
        stand = std::ranges::min_element(stands, {}, [](const Stand& each) {
            // False sorts before true, so free stands come first, then the smallest `used`. Of one
            // held at 3 and two free at 7 and 5, the free one at 5 is taken; a held one goes only
            // when none is free.
            return std::pair(!each.holders.empty(), each.used);
        });
        Dress(*stand, card, kit);
        stand->shows = shows;
    }
    stand->used = ++draws;
    stand->holders.emplace_back(&holder);
    Refresh();
    return stand->camera->Target();
}

void KitPortraits::LetGo(const Component& holder) {
    for (Stand& stand : stands) {
        std::erase_if(stand.holders, [&holder](const Ref<Component>& each) {
            return !each || each.Get() == &holder;
        });
    }
    Refresh();
}

Ref<Node> KitPortraits::FigureOf(const Asset<Texture>& picture) const {
    for (const Stand& stand : stands) {
        // An unset picture matches no stand. The active figure is the dressed one, as Dress shows
        // one and hides the other.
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

void KitPortraits::Refresh() {
    bool drawing = false;
    for (Stand& stand : stands) {
        // A holder destroyed without letting go would otherwise keep its camera on.
        std::erase_if(stand.holders, [](const Ref<Component>& each) { return !each; });
        stand.camera->SetEnabled(!stand.holders.empty());
        drawing |= !stand.holders.empty();
    }
    lights->SetActive(drawing);
}

}  // namespace game
