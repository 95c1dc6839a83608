#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/cards/records/player_card.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace game {

/// Pictures a card's man in a kit that no built picture shows him in: a figure dressed as his
/// card in that kit, photographed into a texture by a camera of its own. A side in a live match
/// wears one kit, which only some of its cards are drawn in, and there are too many cards and
/// kits to draw each in every other beforehand. The stands lie far below the ground, on a layer
/// that only their cameras and lights see (prefab Match/KitPortraits).
class KitPortraits : public Behaviour {
public:
    static inline Ref<KitPortraits> Instance;

    /// His picture in `kit`, for `holder` to show, from a stand that already shows it or else from
    /// the one that has gone longest unused. Its camera draws it as long as anybody holds it.
    Asset<Texture> Draw(const PlayerCard& card, const std::string& kit, Component& holder);
    /// `holder` shows none of these pictures now.
    void LetGo(const Component& holder);
    /// The figure whose picture that is, for a test; unset for another texture.
    Ref<Node> FigureOf(const Asset<Texture>& picture) const;

private:
    /// A figure of each sex, of which one is dressed at a time, and the camera in front of them.
    struct Stand {
        Ref<Node> man, woman;
        Ref<Camera> camera;
        /// Whose picture it holds: the card's code, his kit and his sex.
        std::string shows;
        /// When it was last asked for, in `Draw`s.
        int used = 0;
        /// Who shows its picture now.
        std::vector<Ref<Component>> holders;

        REFLECT(Stand, man, woman, camera);
    };

    void Awake() override;
    void Dress(Stand& stand, const PlayerCard& card, const std::string& kit) const;
    /// A camera draws while its picture is shown, and the lights are on while any camera draws.
    void Refresh();

    /// As many as the bowler picker shows cards at once.
    std::vector<Stand> stands;
    /// They light the stands alone, while a camera draws.
    Ref<Node> lights;
    int draws = 0;

    REFLECT(KitPortraits, stands, lights);
};

}  // namespace game
