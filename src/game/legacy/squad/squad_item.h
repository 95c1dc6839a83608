#pragma once

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// One player's row on the squad screen. A tap tells the screen, found by its tag.
class SquadItem : public Behaviour {
public:
    static constexpr auto kManagerTag = "squad_manager";

    /// In the leagues with an overseas limit, also shows the badge of a player from abroad.
    void SetProfile(const MatchPlayer& player);
    const MatchPlayer& GetProfile() const { return profile; }
    void SetPlayerName(const std::string& name);
    void SetPlayerInfo(const std::string& info);
    void SetStyle(const std::string& text);
    void SetBattingOrder(int order) { battingOrder = order; }
    /// Skills from 0 to 100.
    void SetBattingSkillLevel(float level);
    void SetBowlingSkillLevel(float level);
    void SetSkillSprite(const Asset<Sprite>& sprite);
    void OnClick();
    void Toggle(bool enable);
    void DestroyItself();

    Ref<ui::Image> skillIcon;
    Ref<Node> overseasIcon;
    /// The style text; a scene's "style" attribute names the component's styles.
    Ref<ui::Label> playerName, playerInfo, styleText;
    Ref<ui::Image> battingSkillProgress, bowlingSkillProgress;
    Ref<Node> imgSelected;
    /// Rows can't be chosen while they are not.
    bool interactable = true;
    bool toggled = false;
    int battingOrder = 0;

private:
    MatchPlayer profile;

    REFLECT(SquadItem, skillIcon, overseasIcon, playerName, playerInfo, styleText,
            battingSkillProgress, bowlingSkillProgress, imgSelected, interactable, OnClick);
};

}  // namespace game
