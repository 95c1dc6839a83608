#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace engine::ui {
class Image;
class Label;
class Slider;
class TextField;
class Toggle;
}  // namespace engine::ui

namespace game {

class JerseyNamingManager;
class LegacyMatchRoad;
class SquadItem;
class XMLGamePlayers;

/// The squad screen of the single-player game: both sides of the coming match from the team
/// database, one at a time. Players swap batting places or are edited beside a dressing-room
/// preview, and every change is saved at once; both elevens must keep the squad rules.
class SquadManager : public Behaviour {
public:
    void InitializePlayerSquad();
    /// Also numbers the opponent's batting order and finds him a captain in the database, each
    /// correction at most once while the screen is open.
    void InitializeOppoSquad();
    void ShowPlayerTeamSquad();
    void ShowOpponentTeamSquad();
    /// The tabs: the opponent's side while his is on, else the user's.
    void OnOppoTabChanged(bool on);
    void RefreshPlayersList();
    void RefreshOpponentsList();
    void DestroyPlayersList();
    void DestroyOpponentList();
    /// Takes a copy: the row that tells of it may be rebuilt meanwhile.
    void OnPlayerSelected(MatchPlayer player);
    void OnSwapPlayerClicked();
    void SwapPlayers(MatchPlayer from, MatchPlayer to, bool isPlayerTeam);
    void ShowCustomize();
    void ClosePopup();
    void FillPlayerDetails(const MatchPlayer& player);
    void SetPlayerAvatar(const MatchPlayer& player, bool isBatsman);
    /// The preview follows the hand and the arm as they are chosen, before they are saved.
    void OnHandsChanged();
    void OnJerseyNameChanged();
    void OnJerseyNumChanged();
    void UpdateNewPlayerInfo();
    void SaveCustomization();
    void CloseCustomization();
    void UpdateCaptionForAuctionSquad(const MatchPlayer& edited, bool isCaption);
    bool CheckForOpponenetSquad(int awayCount, const MatchPlayer& player) const;
    bool IsPlayerTeam(const std::string& teamId) const;
    void ShowValidationPopup(const std::string& msg);
    void CloseValidationPopup();
    bool IsSquadValidationSuccessful();
    void LoadGame();
    void LoadMatchFormat();

    MatchTeam PlayerTeam, OppoTeam;
    std::vector<MatchPlayer> PlayerTeamSquad, OppoTeamSquad;
    std::vector<Ref<SquadItem>> playerItems, oppoItems;
    MatchPlayer fromPlayer, curEditedPlayer;
    bool isSwapMode = false;
    int matchFormatId = 1;

    Ref<XMLGamePlayers> xmlGamePlayers;
    Ref<Node> SubPanelPlayerSquad, SubPanelOppoSquad;
    Ref<Node> content_11, content_additonal, content_oppo_11, content_oppo_additonal;
    Ref<SquadItem> item_11, item_additonal, item_oppo_11, item_oppo_additonal;
    Ref<ui::Image> playerFlag, playerTabFlag, oppoFlag, oppoTabFlag;
    Ref<ui::Label> playerCountry, oppoCountry;
    Ref<Node> PanelSquad, PanelOptionPopup, PanelCustomize, PanelValidationPopup;
    Ref<ui::Label> textValidationMsg;
    Ref<ui::TextField> PlayerName, JerseyName, JerseyNum;
    Ref<ui::Toggle> Captain, WKeeper, BattingStyle_Right, BattingStyle_Left;
    Ref<ui::Toggle> BowlingStyle_Right, BowlingStyle_Left;
    Ref<ui::Toggle> BowlingType_Fast, BowlingType_MedFast, BowlingType_OffSpin, BowlingType_LegSpin;
    Ref<ui::Slider> BattingSkill, BowlingSkill;
    Ref<ui::Image> PlayerFlag;
    Ref<ui::Label> PlayerTeamId;
    Ref<Node> DressingRoomObj;
    /// The room's wall, whose picture is the team's.
    Ref<Renderer> RoomTheme;
    Ref<Node> BatsmanModel, BowlerModel;
    Ref<Animator> BowlerAnimator;
    Ref<JerseyNamingManager> jerseyNamingManager;
    /// The kit's name and number, as the avatars' backs show them.
    Ref<ui::Label> jerseyNameText, jerseyNumText;
    OptionalRef<ui::Label> txtDebug;
    /// Says that the next player tapped is swapped.
    OptionalRef<Node> swapHint;
    /// Takes the match into the live match scene; without it the match scene loads at once.
    OptionalRef<LegacyMatchRoad> matchRoad;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Click();
    void SetSwapMode(bool on);
    Ref<SquadItem> MakeRow(const MatchPlayer& player, const Ref<SquadItem>& prefab,
                           const Ref<Node>& list, bool markCaptain);
    void ShowSide(const MatchTeam& team, ui::Image& flag, ui::Image& tabFlag, ui::Label& country);
    static void Reorder(std::vector<Ref<SquadItem>>& items);
    /// False when this correction was made before while the screen is open.
    bool FirstTime(int playerId, int battingOrder);
    void DressAvatar(const MatchPlayer& player, const Ref<Node>& figure, bool withProps);
    void FaceHands(bool batsLeft, bool bowlsLeft);

    Ref<Node> sfx;
    /// The opponent's corrections made since the screen opened: player and batting order.
    std::set<std::pair<int, int>> corrections;
    bool captainCorrected = false;

    REFLECT(SquadManager, xmlGamePlayers, SubPanelPlayerSquad, SubPanelOppoSquad, content_11,
            content_additonal, content_oppo_11, content_oppo_additonal, item_11, item_additonal,
            item_oppo_11, item_oppo_additonal, playerFlag, playerTabFlag, oppoFlag, oppoTabFlag,
            playerCountry, oppoCountry, PanelSquad, PanelOptionPopup, PanelCustomize,
            PanelValidationPopup, textValidationMsg, PlayerName, JerseyName, JerseyNum, Captain,
            WKeeper, BattingStyle_Right, BattingStyle_Left, BowlingStyle_Right, BowlingStyle_Left,
            BowlingType_Fast, BowlingType_MedFast, BowlingType_OffSpin, BowlingType_LegSpin,
            BattingSkill, BowlingSkill, PlayerFlag, PlayerTeamId, DressingRoomObj, RoomTheme,
            BatsmanModel, BowlerModel, BowlerAnimator, jerseyNamingManager, jerseyNameText,
            jerseyNumText, txtDebug, swapHint, matchRoad, ShowPlayerTeamSquad,
            ShowOpponentTeamSquad, OnOppoTabChanged, OnSwapPlayerClicked, ShowCustomize, ClosePopup,
            OnHandsChanged, OnJerseyNameChanged, OnJerseyNumChanged, UpdateNewPlayerInfo,
            SaveCustomization, CloseCustomization, CloseValidationPopup, LoadGame, LoadMatchFormat);
};

}  // namespace game
