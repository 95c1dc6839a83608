#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"
#include "game/session/records/premium_players.h"

namespace game {

class JerseyNamer;
class PremiumAssetsData;

/// Dresses a figure as the card that it plays: head, hair, skin and jersey. It goes on the
/// figure's node or above it, and finds the parts by name (see `Outfit`).
class CharacterCustomizer : public Behaviour {
public:
    MatchPlayer playerProfile;
    std::string playerId;
    bool isPremiumPlayer = false;
    std::vector<Premium_Players> allPremiumPlayers;
    OptionalRef<JerseyNamer> jerseyNamer;

    /// By his card, or in a stadium match by his country; and in his jersey.
    void SetUpCharacter(const MatchPlayer& player);
    /// Head and skin, and a premium player's kit. A batsman's hair stays under his helmet.
    /// An id without a record keeps the head that the figure has.
    void CustomizeCharacter(const std::string& uniqueId, bool isBatsman);
    /// For a figure on a screen, such as a card's picture: his head, hair and skin, and that
    /// jersey. An empty jersey is drawn at random.
    void CustomizeCharacterForUI(const std::string& cardId, std::string jerseyId, bool isBatsman);
    /// Shows the hair that a helmet hid.
    void EnableHairObj();
    /// Null for a regular player.
    const Premium_Players* FindPremium(std::string_view id) const;

private:
    void DressRegularHead(const std::string& id, bool isBatsman);
    void DressPremium(const Premium_Players& player, const PremiumAssetsData& assets,
                      bool isBatsman);
    Ref<Node> ClearHead();
    /// A woman who is dressed by her country has a record of her own.
    std::string AppearanceOf(const std::string& id) const;

    /// Templates: of face and body, and of a premium player's hair and jersey.
    Asset<Material> referenceMaterial, hairRefMaterial;
    /// Prefabs. A record's "S1" is the first head and its "H1" the first hair style.
    std::vector<Ref<Node>> allHeads, allHairStyles;
    std::string faceTexturePath = "characterfacetextures/";
    /// A cap is part of the costume, and hair would poke through it.
    bool wearsCap = false;

    std::vector<Ref<Renderer>> hairRenderers;
    std::vector<Ref<Node>> hairObj;

    REFLECT(CharacterCustomizer, referenceMaterial, hairRefMaterial, allHeads, allHairStyles,
            allPremiumPlayers, faceTexturePath, wearsCap, jerseyNamer, EnableHairObj);
};

}  // namespace game
