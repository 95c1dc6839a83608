#pragma once

#include <span>

#include "game/tournaments/records/tournament.h"
#include "game/tournaments/stadiums/game_modes_panel.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

struct SaveCardData;

/// One stadium of the list. Entering it checks the coins, the free team and the kit-bag slots.
class MatchCard : public Behaviour {
public:
    /// A role that names both counts as a batsman.
    static bool HasBatsmanAndBowler(std::span<const SaveCardData> team);

    void Initialize(const Tournament& pot, const GameModesPanel::MatchCardData& look);
    void EnterButtonClicked();
    static void LoadGame();

private:
    void OnTeam(const APIResponse& reply);
    static void OnKitBags(const APIResponse& reply);

    Tournament _tournament;
    Ref<ui::Image> bg, logo;
    Ref<ui::Button> enterButton;
    Ref<Node> go_LoadingCircle, lockImage;
    Ref<ui::Label> nameText, formatText, prizeText, entryFeesText, lockImageText, infoText;

    REFLECT(MatchCard, bg, logo, enterButton, go_LoadingCircle, lockImage, nameText, formatText,
            prizeText, entryFeesText, lockImageText, infoText, EnterButtonClicked);
};

}  // namespace game
