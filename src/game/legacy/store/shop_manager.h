#pragma once

#include "engine/scene/behaviour.h"
#include "game/legacy/store/store_catalogue.h"

namespace game {

class SingleCardStorePackManager;
class SingleCoinPackStoreManager;
class SingleKitPackStoreManager;

/// The single-player store, built from the catalogue in the game. It keeps the ids of the store
/// cards that it last saw in "Data.abc", and when the catalogue changes a card, the watched videos
/// and cash steps of that position start again. No offer takes a payment.
class ShopManager : public Behaviour {
public:
    enum class Filter { Coin, Cash, Card, Kitbag };

    struct CardIDData {
        std::vector<std::string> ids;

        void Reset() { ids.clear(); }

        REFLECT(CardIDData, ids);
    };

    /// Below the data folder.
    static constexpr auto Filename = "Data.abc";

    void Check_CardIndexes();
    /// Writes the file first if there is none.
    void LoadFile_CardId();
    void SaveFile_CardId();
    /// Marks the tab; a value that names none marks nothing.
    void Set_SelectedFilter_Sprite(Filter filter);
    void OnClick_RewardCoins();
    /// Nothing is granted here for a finished video, whatever its placement.
    void OnWatchVideoSucess(const std::string& placementName);

    /// Marks the tab and lists its offers.
    void OnClick_Tab(int filter);
    void OnClick_Cash();
    void OnClick_WatchVideo();

    data_creators::StoreDataCreator so_StoreDataCreator;
    data_creators::CashForCardData cashCardData;
    /// The content's name of the catalogue that the screen offers.
    std::string catalogue = data_creators::StoreDataCreator::kBuiltIn;

private:
    void Awake() override;
    void Start() override;
    void ListOffers(Filter filter);
    void ListCardOffers(bool forVideos);

    Ref<Node> scrollViewContent, contentPanel, myScrollRect, noDealsAvailableObj;
    Ref<SingleCoinPackStoreManager> coinPackTemplate;
    Ref<SingleCardStorePackManager> cardTemplate;
    Ref<SingleKitPackStoreManager> kitPackTemplate;
    Ref<Node> btn_Coin, btn_Cash, btn_Card, btn_Kitbag;
    Filter m_Filter = Filter::Coin;
    CardIDData m_storeCardId;

    REFLECT(ShopManager, catalogue, scrollViewContent, contentPanel, myScrollRect,
            noDealsAvailableObj, coinPackTemplate, cardTemplate, kitPackTemplate, btn_Coin,
            btn_Cash, btn_Card, btn_Kitbag, Check_CardIndexes, OnClick_RewardCoins, OnClick_Tab,
            OnClick_Cash, OnClick_WatchVideo);
};

}  // namespace game
