#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/multiplayer/records/opponent_team.h"
#include "game/session/records/player_data_container.h"

namespace game {

class GameAuthErrorPopup;
class MatchmakingSoundController;

/// The matchmaking screen: the two players, the search's animation and a private room's code. It
/// also stores the settings of the match to come. A `MatchMaker` does the searching.
class MPScoreModeManager : public Behaviour {
public:
    /// Either stops the search's animation.
    bool PlayerMatched = false, PlayerMatchError = false;

    /// The settings that a match from here starts with: the pot's overs, the sides' teams, the
    /// player's name, no ticket yet and no rematch. The scene stores them when it starts; a road
    /// that meets the computer without searching stores them itself.
    static void PrepareMatch();

    void UpdateRoomCode();
    /// Draws the bot's cards.
    void LoadAITeams();
    static std::vector<OppoFinalTeam_FYRLive> DrawAiTeam();
    /// The record of a bot who plays those cards.
    PlayerDataContainer Set_AiTeamData(std::string name, int xpLevel, int profileIndex,
                                       int mmr) const;
    static PlayerDataContainer BotWithTeam(const std::vector<OppoFinalTeam_FYRLive>& team,
                                           std::string name, int xpLevel, int profileIndex,
                                           int mmr);
    /// Shows the opponent that is in the stored settings.
    void UpdateDataForUI();
    /// Raised as the opponent found is shown, before the match loads.
    Signal<>& Matched() { return onMatched; }
    void LoadRealOppoTeam();
    void CloseConnectionPanel() { PanelConnection->SetActive(false); }
    void SetPlayerMatchError(bool error) { PlayerMatchError = error; }

    void OnShareButtonClicked();
    void Onclick_CopyCode();
    void OnBackButtonPressed();
    void TryAgain() { OnBackButtonPressed(); }
    void OnPVsPSelected();
    void CloseMsgPopup();
    void OnClickBackButton();
    void OnCloseGameAuthErrorPopup();
    void LoadHome();
    void OnFriendPopUpOkClick();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    static void StoreMatchSettings();
    void ShowPlayer();
    void StepSearchAnimation();
    void ShowFriendNotAvailablePopUp(std::string description, std::string title);

    Ref<MatchmakingSoundController> m_MatchmakingSoundController;
    Ref<ui::Label> playerUsername, playerMmr, oppoUsername, oppoMmr;
    Ref<ui::Image> playerProfilePic, playerModeIndicator, opponentProfilePic, oppoModeIndicator;
    Ref<Node> playerMmrData, OppoMmrData;
    Ref<ui::Label> potName, potDetails;
    Ref<ui::Image> img_Logo;
    Asset<Sprite> vrdLogo, nonVrdLogo;
    Ref<Node> go_roomcode, PanelConnection, RandomPlayerData;
    Ref<ui::Label> text_roomcode, SearchingText;
    std::vector<Asset<Sprite>> FlickerImages;
    Ref<ui::Image> FlickerImage;
    /// Passes through the pictures a second.
    float lerpSpeed = 0.5f;
    Signal<> onMatched;
    Ref<GameAuthErrorPopup> _gameAuthErrorPopup;
    Ref<Node> obj_FriendsNotConnectedPopUp;
    Ref<ui::Label> txt_FriendsNotConnectedPopUp, txt_TitleOfFriendNotConnectedPopup;

    /// Seconds.
    float OUT_OF_FOCUS_LIMIT_TIME = 0;
    /// The animation's phase, 0 to 1.
    float timeL = 0;
    bool isSceneChange = false;
    std::vector<OppoFinalTeam_FYRLive> _oppoFinalData;

    REFLECT(MPScoreModeManager, m_MatchmakingSoundController, playerUsername, playerMmr,
            oppoUsername, oppoMmr, playerProfilePic, playerModeIndicator, opponentProfilePic,
            oppoModeIndicator, playerMmrData, OppoMmrData, potName, potDetails, img_Logo, vrdLogo,
            nonVrdLogo, go_roomcode, PanelConnection, RandomPlayerData, text_roomcode,
            SearchingText, FlickerImages, FlickerImage, lerpSpeed, onMatched, _gameAuthErrorPopup,
            obj_FriendsNotConnectedPopUp, txt_FriendsNotConnectedPopUp,
            txt_TitleOfFriendNotConnectedPopup, OnShareButtonClicked, Onclick_CopyCode,
            OnBackButtonPressed, TryAgain, OnPVsPSelected, CloseMsgPopup, OnClickBackButton,
            OnCloseGameAuthErrorPopup, LoadHome, OnFriendPopUpOkClick);
};

}  // namespace game
