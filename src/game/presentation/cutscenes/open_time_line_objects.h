#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/player_card.h"
#include "game/prelude.h"

namespace game {

class CharacterCustomizer;
class JerseyNamingManager;

/// The batter who walks out in the intro. Each time it is enabled, it dresses the man or the woman
/// as the user's first card, and hides the other.
class OpenTimeLineObjects : public Behaviour {
public:
    /// Of the name and number on that jersey.
    static Color PrintColor(std::string_view jersey);

private:
    void OnEnable() override;
    void OnDisable() override;
    void DressForWorldCup();
    void DressAsOpener();
    void DressAsFirstCard();
    /// Shows that figure, with the head of that appearance.
    void ChooseFigure(CharType type, const std::string& appearanceId);
    void LoadingBat();

    Ref<CharacterCustomizer> MaleCharacterCustomizer, FeMaleCharacterCustomizer, batter;
    Ref<JerseyNamingManager> jerseyNamingManager;
    /// The card with the batter's name; the World Cup shows its own.
    Ref<Node> caption;
    Ref<ui::Label> nameText, handText;
    Ref<Node> loadedBat;

    REFLECT(OpenTimeLineObjects, MaleCharacterCustomizer, FeMaleCharacterCustomizer,
            jerseyNamingManager, caption, nameText, handText);
};

}  // namespace game
