#pragma once

#include "engine/core/event.h"
#include "game/multiplayer/hud/in_game_player_behaviour.h"

namespace engine::ui {
class Button;
class Rect;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace game {

class HighlightJoystick;

/// The user's own panel. It also counts the overs and looks after the batting controls, of which
/// a HUD may lack any.
class LocalPlayerBehaviour : public InGamePlayerBehaviour {
public:
    /// True for a loft.
    Event<bool> OnPlayerStrikeAction;
    Event<bool> OnPlayerSelected2xAction;
    Event<float> OnPlayerPosChangedAction;
    /// True for the emoji list, false for the chat list.
    Event<bool> OnPlayerChatAction;
    Event<bool> OnOnMuteTgleChangeAction;

    void UpdatePlayerDetails(const std::string& playerName, const Asset<Sprite>& profilePic,
                             const Asset<Sprite>& flagPic, int available2X,
                             int totalOversInMatch) override;
    void UpdatePlayerScore(int runVal, bool isSpecialShot, bool isScoreMultiplier,
                           bool isLocalPlayer) override;
    void ResetAfterEachOver() override;
    void ResetAllData() override;
    /// Mirrors the controls to the other side of the screen.
    void SwitchControlsPanels();
    void ToggleInputs(bool canInteract);
    Ref<HighlightJoystick> Getjoystick() const { return playerJoystick; }

private:
    void Awake() override;
    void ShowOver();
    void ResetInputs();

    Ref<ui::Label> playerOverTxt;
    std::vector<Ref<Node>> playerSelectable2XImgArray;
    OptionalRef<ui::Button> playerLoftBtn, playerStrokeBtn, emojiBtn, chatBtn;
    OptionalRef<ui::Toggle> playerMultiplierTgl, playerMuteTgl;
    OptionalRef<Node> playerMultiplierTgl2xRect;
    OptionalRef<ui::Slider> playerMovementSlider;
    OptionalRef<HighlightJoystick> playerJoystick;
    /// What changes sides.
    std::vector<Ref<ui::Rect>> controlRects;
    int totalOvers = 0;
    /// From 0.
    int overCount = -1;
    int ballCount = 0;

    REFLECT_DERIVED(LocalPlayerBehaviour, InGamePlayerBehaviour, playerOverTxt,
                    playerSelectable2XImgArray, playerLoftBtn, playerStrokeBtn, emojiBtn, chatBtn,
                    playerMultiplierTgl, playerMuteTgl, playerMultiplierTgl2xRect,
                    playerMovementSlider, playerJoystick, controlRects);
};

}  // namespace game
