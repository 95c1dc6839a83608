#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/cards/records/player_card.h"
#include "game/prelude.h"

namespace game {

class GameScenePlayerCard_UiController;
class InGamePlayerBehaviour;
class LocalPlayerBehaviour;

/// The root of the HUD: the players' panels, the pot's logo, the opponent's bowler and the speaker.
class GameHudController : public Behaviour {
public:
    /// Stored; 1 silences the emoji.
    static constexpr auto kEmojiMuteKey = "EMOJI_MUTE_SOUND";

    Ref<LocalPlayerBehaviour> playerBehaviour;
    Ref<InGamePlayerBehaviour> opponentBehaviour;

    void Set_TournamentImage();
    void Set_SpeakerSprite();
    void OnClick_Speaker();
    void SwitchControlsPanels();
    void Show_2XPower_Player(int remainingCount);
    void Show_2XPower_Opponent(int remainingCount);
    /// None hides the card.
    void Set_OpponentBowlerCard(const std::optional<PlayerCard>& card);

private:
    void Awake() override;

    Ref<ui::Image> img_TournamentLogo, img_SpeakerMode;
    Asset<Sprite> sprite_SpeakerOn, sprite_SpeakerOff;
    Ref<GameScenePlayerCard_UiController> opponent_BowlerCard;

    REFLECT(GameHudController, playerBehaviour, opponentBehaviour, img_TournamentLogo,
            img_SpeakerMode, sprite_SpeakerOn, sprite_SpeakerOff, opponent_BowlerCard,
            OnClick_Speaker, SwitchControlsPanels);
};

}  // namespace game
