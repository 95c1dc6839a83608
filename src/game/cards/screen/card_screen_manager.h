#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/shot_card_data.h"
#include "game/cards/records/user_player_card.h"
#include "game/cards/screen/current_fillter.h"
#include "game/cards/screen/team_layout.h"
#include "game/session/records/orva_user_data.h"

namespace game {

class Cardscreen_APIHandler;
class Panel_Bats;
class Panel_Cricketers;
class Panel_NoNFTUi;
class Panel_Shots;
class Panel_Team;
class Panel_Upgradecards;

/// Turns the card screen's choices into requests, shows the panel that fits each answer, and runs
/// the swap: the user picks a place and then a card for it, or a card and then a place.
class CardScreenManager : public Behaviour {
public:
    /// The first page of that tab under the screen's filter.
    void Load_List(FillterType type);
    void LoadFillterPage(FillterType type, bool canGoNextPage);
    void Load_MyTeam();

    // Each of these ends a swap. None empties the place.
    void UpdateTeamPlayer(const std::optional<UserPlayerCard>& newCard, int index);
    void UpdateTeamBat(const std::optional<BatCardData>& newCard);
    void NVRD_TeamUpdate_AddPlayer(const std::string& playerId, int placeIndex);
    void NVRD_TeamUpdate_RemovePlayer(const std::string& playerId);

    /// One step of a swap: a place of the team (which needs no card) or a card of a list.
    void Start_SwappingSystem(const std::optional<UserPlayerCard>& card, bool isThisTeamcard,
                              bool isThisBatsman, int cardIndex);
    void Start_SwappingSystem(const std::optional<BatCardData>& batCard, bool isThisTeamCard);
    void Stop_SwapingSystem();
    bool Check_IsSwapingActivated() const { return mSwapingSystem.isActived; }

    void Callback_CricketrsResponse(const std::vector<UserPlayerCard>& cards);
    /// Of shot cards and of fielding cards.
    void Callback_ShotsDataResponse(const std::vector<ShotCardData>& cards);
    void Callback_BatDataResponse(const std::vector<BatCardData>& bats);
    void Callback_UpgradecardResponse(const std::vector<VrdUpgradableCards>& list);
    /// `team` is in the order of `TeamLayout`.
    void Callback_TeamResponse(const BatCardData& teamBat, const std::vector<UserPlayerCard>& team);

private:
    struct SwappingSystem {
        bool isActived = false;
        /// The place that waits for a card.
        int selectedBowlerIndex = TeamLayout::kNoPlace;
        /// The card that waits for a place.
        std::optional<UserPlayerCard> selectedPlayer;
    };

    void Awake() override;
    void OnDisable() override;
    void ClearList(FillterType type);
    void Show_CardTypePanel(FillterType type);
    void Show_SwapingSystem(FillterType type);
    void ContinueSwap(const std::optional<UserPlayerCard>& card, bool isThisTeamcard,
                      int cardIndex);
    void PlaceCard(UserPlayerCard card, int place);
    void BeginTeamChange();
    void OnTeamRefreshed_Succesfull();
    void OnTeamRefreshed_Failed(const std::string& message);

    Ref<Cardscreen_APIHandler> mCardscreenAPIHandler;
    Ref<Panel_Cricketers> mPanelCricketer;
    Ref<Panel_Shots> mPanelShot;
    Ref<Panel_Bats> mPanelBats;
    Ref<Panel_Team> mPanelTeam;
    Ref<Panel_Upgradecards> mPanelUpgradecards;
    Ref<Panel_NoNFTUi> mPanelNoNftUi;
    Ref<Node> panel_Pagination;
    SwappingSystem mSwapingSystem;

    REFLECT(CardScreenManager, mCardscreenAPIHandler, mPanelCricketer, mPanelShot, mPanelBats,
            mPanelTeam, mPanelUpgradecards, mPanelNoNftUi, panel_Pagination);
};

}  // namespace game
