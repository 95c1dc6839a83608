#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/card.h"
#include "game/cards/records/save_card_data.h"
#include "game/cards/records/user_player_card.h"
#include "game/session/facade/card_filter.h"
#include "game/session/net/api_response.h"
#include "game/session/records/card_replies.h"

namespace game {

class CardScreenManager;

/// The card screen's door to the backend, and the keeper of both teams while it is open. What it
/// fetches goes to the manager.
class Cardscreen_APIHandler : public Behaviour {
public:
    Event<> OnRefreshTeam_Successfull;
    Event<const std::string&> OnRefreshTeam_Failed;

    /// The first page, from the economy that the lists show.
    void Get_Cards(const CardFilter& filter);
    /// The page after or before the last one of that kind, if there is one.
    void Load_NextPage(CardFilter::CardType kind, bool canGoNext);
    void Get_UpgradeCards();
    /// If the fetch fails, the stored team is shown.
    void Get_MyTeam();

    // The tradeable team is saved whole. None empties the place.
    void SaveTeam_VRD(const std::optional<UserPlayerCard>& newPlayerCard, int index);
    void SaveTeam_VRD(const std::optional<BatCardData>& newCard);
    void Clear_Team();
    void Test_SampleTeam();

    // The free team is changed card by card.
    void NVRD_ADDPlayer(const std::string& playerId);
    void NVRD_RemovePlayer(const std::string& playerId);
    void NVRD_SwapPlayer(const std::string& oldPlayerId, const std::string& newPlayerId);

    /// The team of that side in the user record.
    static const std::vector<SaveCardData>& StoredTeam(bool isVRD);

private:
    void Start() override;
    CardFilter::Callbacks PageCallbacks(CardFilter::CardType kind);
    template <class Page>
    decltype(Page::data) TakePage(CardFilter::CardType kind, const std::optional<Page>& page);
    void FillterCallback_Cricketer(const std::optional<FilterPlayerNFT>& page);
    void FillterCallback_Bat(const std::optional<FilterBatNFT>& page);
    void OnMyTeam_Callback(bool isVRD, const std::optional<MyTeam>& fetched);
    void KeepTeam(bool isVRD, const std::vector<SaveCardData>& team);
    /// Shows the busy indicator, and gives the callback that ends a change with that sound.
    ReplyCallback BeginChange(void (*playSound)());

    Ref<CardScreenManager> mcardScreenManager;
    std::map<CardFilter::CardType, FilterNFT> lastPages;
    std::vector<UserPlayerCard> m_Team_Vrd, m_Team_NVrd;
    BatCardData m_TeamBat;

    REFLECT(Cardscreen_APIHandler, mcardScreenManager, Clear_Team, Test_SampleTeam);
};

}  // namespace game
