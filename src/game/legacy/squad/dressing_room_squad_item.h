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
class Slider;
}  // namespace engine::ui

namespace game {

/// A player's row in a dressing-room list: the squad row without the overseas badge, with
/// sliders for the skills. A tap does nothing.
class DressingRoomSquadItem : public Behaviour {
public:
    void SetProfile(const MatchPlayer& player) { profile = player; }
    const MatchPlayer& GetProfile() const { return profile; }
    void SetPlayerName(const std::string& name);
    void SetPlayerInfo(const std::string& info);
    void SetStyle(const std::string& text);
    void SetBattingOrder(int order) { battingOrder = order; }
    void SetBattingSkillLevel(float level);
    void SetBowlingSkillLevel(float level);
    void SetSkillSprite(const Asset<Sprite>& sprite);
    void OnClick() {}
    void Toggle(bool enable);
    void DestroyItself();

    Ref<ui::Image> skillIcon;
    /// The style text; a scene's "style" attribute names the component's styles.
    Ref<ui::Label> playerName, playerInfo, styleText;
    Ref<ui::Slider> battingSkillProgress, bowlingSkillProgress;
    Ref<Node> imgSelected;
    bool toggled = false;
    int battingOrder = 0;

private:
    MatchPlayer profile;

    REFLECT(DressingRoomSquadItem, skillIcon, playerName, playerInfo, styleText,
            battingSkillProgress, bowlingSkillProgress, imgSelected, OnClick);
};

}  // namespace game
