#pragma once

#include "engine/scene/behaviour.h"
#include "game/cards/records/user_player_card.h"
#include "game/foundation/players/match_player.h"

namespace engine::ui {
class Label;
class RawImage;
}  // namespace engine::ui

namespace game {

class BowlerSelector;
class GameScenePlayerCard_UiController;

/// One bowler on the selection screen. Its node carries a toggle or a button, or neither when it
/// only shows a card.
class BowlerSelectorItem : public Behaviour {
public:
    Ref<BowlerSelector> bowlerSelector;
    /// That he has bowled so far.
    int overs = 0;
    /// Among the bowlers: his card's place in the team less 1.
    int indexInTeam = 0;
    UserPlayerCard m_UserPlayerCard;

    void SetProfile(const MatchPlayer& player) { profile = player; }
    MatchPlayer GetProfile() const { return profile.Normalize(); }
    void Set_PlayerCardUi(const UserPlayerCard& userCard);
    /// Whether his profile is a card's. A player of the single-player game's team database holds
    /// none, and his id may be a card's.
    bool HoldsCard() const { return !profile.unique_id.empty(); }
    /// Shows the player of the profile himself, for one who holds no card: his name, his face
    /// and his kind of bowling, or of batting.
    void ShowPlayer(bool asBowler = true);
    /// "RIGHT-ARM FAST", or his arm alone for a kind that the database does not name.
    static std::string BowlingKind(const MatchPlayer& player);

    bool Disabled() const { return disabled; }
    void SetDisabled(bool value);
    bool GrayOut() const { return grayOut; }
    void SetGrayOut(bool value);
    /// Whether it takes taps.
    void Enable(bool enable);
    void Toggle(bool on);
    bool IsToggled() const { return toggled; }
    void OnClick();

private:
    OptionalRef<Node> disabledImg, grayOutImg, selectedImg;
    OptionalRef<GameScenePlayerCard_UiController> card;
    /// A row without a card view shows the player on these.
    OptionalRef<ui::RawImage> face;
    OptionalRef<ui::Label> playerName, bowlingKind;
    MatchPlayer profile;
    bool toggled = false, disabled = false, grayOut = false;

    REFLECT(BowlerSelectorItem, disabledImg, grayOutImg, selectedImg, card, face, playerName,
            bowlingKind, OnClick);
};

}  // namespace game
