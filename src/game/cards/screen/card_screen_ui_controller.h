/*
 * Holds the card screen's choices and turns its taps into changes of them. The one-line handlers
 * pass a tap on as an economy, a list type or an option index, so tabs of the same sort share one
 * path. The choices live in a single `CurrentFillter`, which `Cardscreen_APIHandler` and the card
 * panels read through the static `instance`. When a page of cards arrives, the API handler calls
 * back here to set the page numbers and the card count.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/batting/bat.h"
#include "game/batting/batsman/batsman.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/player_card.h"
#include "game/cards/records/shot_card_data.h"
#include "game/cards/records/user_player_card.h"
#include "game/cards/screen/current_fillter.h"
#include "game/cards/screen/drop_down_ui.h"
#include "game/session/records/card_replies.h"
#include "game/session/records/game_mode.h"

namespace game {

// Forward declarations are enough here, since the class holds these only through `Ref`. Code that
// calls into them has to include their headers itself.
class BatcardInfo_Controller;
class CardScreenManager;
class CardScreen_InfoPanel_Handler;
class ShotInfo_Controller;

/// The front of the card screen: its tabs, filters, pages and top bars. The prefab
/// Cards/CardScreen.
class CardScreen_UIController : public Behaviour {
public:
    using FillterType = game::FillterType;

    // The API handler and the panels dereference this without a check, so it has to be set before
    // a list or a team is asked for.
    static inline Ref<CardScreen_UIController> instance;

    // The API handler reads this when a request starts, and again when a page of players arrives,
    // to decide how that page is sorted and completed.
    CurrentFillter selectedFillter;
    // Gives the live object and not a copy. A write through it is seen by the next reader, but
    // redraws nothing by itself.
    CurrentFillter& Get_CurretnFillter() { return selectedFillter; }

    /// Opens the screen on a team. It is loaded only if `curretnTeamMode` names another, so set
    /// that to `None` first.
    void OnClick_TeamFromHome(bool isVrd);

    // The top bars.
    void OnClickTab_Team();
    // `CurrentFillter` keeps the economy of the lists apart from that of the team, hence one pair
    // of handlers for each. With the lists on `VRD` and the team on `NonVrd`, `ListsAreFree()` is
    // false while `TeamIsFree()` is true.
    void OnClick_TradableCards() { OpenLists(GameMode::VRD); }
    void OnClick_NonTradablecards() { OpenLists(GameMode::NonVrd); }
    void OnClick_Team_VRD() { OpenTeam(GameMode::VRD); }
    void OnClick_Team_NVRD() { OpenTeam(GameMode::NonVrd); }
    void OnClick_StopSwaping();

    // The team's empty places, and the page without cards.
    void OnClick_AddBatsman();
    void OnClick_AddBowler(int index);
    void OnClick_AddBat();
    void OnClick_Marketplace();

    // The tabs and their options. Choosing the chosen option again takes the filter off.
    void OnclickTab_Batsman() { OpenTab(FillterType::Batsman); }
    void OnclickTab_Bowler() { OpenTab(FillterType::Bowler); }
    void OnclickTab_Shot() { OpenTab(FillterType::Shot); }
    void OnclickTab_FieldingAnimation() { OpenTab(FillterType::Fielding); }
    void OnclickTab_Upgrade() { OpenTab(FillterType::Upgrade); }
    // Bats have two filters, where the other tabs have one. The category is kept in
    // `selected_RarityIndex`, the type in `selected_BatType`.
    void OnclickTab_Bat();
    void OnClickFillter_Batsman(int index) { ChooseGrade(FillterType::Batsman, index); }
    void OnClickFillter_Bowler(int index) { ChooseGrade(FillterType::Bowler, index); }
    void OnClickFillter_Shot(int index) { ChooseGrade(FillterType::Shot, index); }
    void OnClickFilter_FieldingAnimation(int index) { ChooseGrade(FillterType::Fielding, index); }
    // The bat type has an index and a test of its own, `Check_CanProceed_Battype`, so a type and a
    // category can be chosen together.
    void OnClickFillter_BatType(int index);
    void OnClickFillter_BatCatagory(int index) { ToggleOption(FillterType::Bat, index); }
    void OnClickFillter_Upgrade(int index) { ToggleOption(FillterType::Upgrade, index); }

    void OnClick_Pagnation(bool goNext);
    // The API handler raises both numbers to at least 1, so an empty result arrives as page 1 of
    // 1.
    void Set_PaginationUi_Navigation(int currentPage, int maxPage);
    // The API handler passes the `total` of the reply before it drops cards of the wrong kind, so
    // this need not equal the number of cards in the grid.
    void Set_PaginationUi_CardCount(int count);

    void ShowInfo_Cricketrs(const UserPlayerCard& card);
    void ShowLockedInfo_Cricketrs(const PlayerCard& card);
    void ShowInfo_Bat(const BatCardData& bat);
    void ShowInfo_Shot(const ShotCardData& shot);

    void Show_MyTeampanel();
    /// Asks for a card of that kind or, for `Team`, for the bowler who is to make way.
    void Show_SwapingUi(FillterType swapingType);
    void Stop_SwapingUi();

private:
    enum class TopTab { MyTeam, Tradeable, Free };

    void Awake() override;
    void OpenLists(GameMode mode);
    void OpenTeam(GameMode mode);
    void OpenTab(FillterType type);
    void ChooseGrade(FillterType type, int index);
    void ToggleOption(FillterType type, int index);
    void LoadList(FillterType type, int index);
    void ShowPanels(bool team);
    void ShowSwapBar(bool swapping);
    void Set_Highlighters(TopTab tab);
    // `TeamIsFree()` gives such a flag, and counts `PlayStore` as free along with `NonVrd`.
    void Set_HighliterTeam(bool free);
    void Set_Fillter(FillterType type, int index);
    void Show_DropDownTickmarks();
    void Show_FillterDropdown();
    void Set_SwappingFillterUI();
    /// Null for what is no list.
    DropDownUI* DropDownOf(FillterType type);

    Ref<CardScreenManager> m_CardScreenManager;
    Ref<CardScreen_InfoPanel_Handler> playerInfo;
    Ref<BatcardInfo_Controller> batInfo;
    Ref<ShotInfo_Controller> shotInfo;
    DropDownUI dropDownUi_Batsman, dropDownUi_Bowler, dropDownUi_Shot, dropDownUi_Fielding,
        dropDownUi_BatType, dropDownUi_BatCatagory, dropDownUi_Upgrade;
    Ref<Node> highlighter_MyTeam, highlighter_TradableCards, highlighter_NonTradable,
        highlighter_Team_VRD, highlighter_Team_NVRD;
    Ref<Node> go_Canvas, panel_Team, panel_FillterCards, go_TopBar_Fillter, go_TopBar_Team,
        go_TopBar_Swap;
    Ref<ui::Label> txt_SwapTitle, txt_Pagination, txt_CardsCount;
    Ref<ui::Button> btn_PagePrevious, btn_PageNext;

    // Members are listed by their exact names, odd spellings included, so a renamed member has to
    // be renamed here too. `instance` and `selectedFillter` are left out, being state of the
    // running screen.
    REFLECT(CardScreen_UIController, m_CardScreenManager, playerInfo, batInfo, shotInfo,
            dropDownUi_Batsman, dropDownUi_Bowler, dropDownUi_Shot, dropDownUi_Fielding,
            dropDownUi_BatType, dropDownUi_BatCatagory, dropDownUi_Upgrade, highlighter_MyTeam,
            highlighter_TradableCards, highlighter_NonTradable, highlighter_Team_VRD,
            highlighter_Team_NVRD, go_Canvas, panel_Team, panel_FillterCards, go_TopBar_Fillter,
            go_TopBar_Team, go_TopBar_Swap, txt_SwapTitle, txt_Pagination, txt_CardsCount,
            btn_PagePrevious, btn_PageNext, OnClick_TeamFromHome, OnClickTab_Team,
            OnClick_TradableCards, OnClick_NonTradablecards, OnClick_Team_VRD, OnClick_Team_NVRD,
            OnClick_StopSwaping, OnClick_AddBatsman, OnClick_AddBowler, OnClick_AddBat,
            OnClick_Marketplace, OnclickTab_Batsman, OnclickTab_Bowler, OnclickTab_Shot,
            OnclickTab_FieldingAnimation, OnclickTab_Upgrade, OnclickTab_Bat,
            OnClickFillter_Batsman, OnClickFillter_Bowler, OnClickFillter_Shot,
            OnClickFilter_FieldingAnimation, OnClickFillter_BatType, OnClickFillter_BatCatagory,
            OnClickFillter_Upgrade, OnClick_Pagnation);
};

}  // namespace game
