#pragma once

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
class Toggle;
}  // namespace engine::ui

namespace game {

class BatsmanSelector;

/// One row of the batsman selector.
class BatsmanSelectorItem : public Behaviour {
public:
    void Show(const MatchPlayer& player, Ref<BatsmanSelector> list);
    /// Levelled in a normalised pot.
    MatchPlayer GetProfile() const { return profile.Normalize(); }
    void SetPlayerInfo(std::string text);
    /// He is out.
    void SetDisabled();
    /// He is at the crease.
    void SetGrayOut();
    bool IsAvailable() const { return !disabled && !grayOut; }
    bool IsToggled() const;
    void Toggle(bool on);
    void Enable(bool enable);
    void OnClick(bool on);

private:
    Ref<ui::Toggle> toggle;
    Ref<ui::Label> playerName, playerInfo, battingStyle;
    Ref<ui::Image> skillProgress, skillIcon;
    Ref<Node> disabledImg, grayOutImg;

    Ref<BatsmanSelector> batsmanSelector;
    MatchPlayer profile;
    bool disabled = false, grayOut = false;

    REFLECT(BatsmanSelectorItem, toggle, playerName, playerInfo, battingStyle, skillProgress,
            skillIcon, disabledImg, grayOutImg, OnClick);
};

}  // namespace game
