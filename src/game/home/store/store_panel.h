#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/util/simple_pool.h"
#include "game/home/store/shop_records.h"
#include "game/session/net/api_response.h"

namespace engine::ui {
class Rect;
class ScrollView;
}  // namespace engine::ui

namespace game {

class FreeShopCard;
class ShopCard;
class TabButton;

/// The store: four sections in one scrolling row, and tabs that keep in step with it. It asks for
/// its list each time that it is shown.
class StorePanel : public Behaviour {
public:
    struct Section {
        ShopCategory id = ShopCategory::Free;
        Ref<TabButton> tab;
        /// In the row, before its cards.
        Ref<ui::Rect> header;
        Ref<Node> cards;
        /// Under the cards of the row, and of the gems' grid.
        Asset<Sprite> bgLarge, bgSmall;

        REFLECT(Section, id, tab, header, cards, bgLarge, bgSmall);
    };

    static inline Ref<StorePanel> Instance;

    /// The section that it opens on, and then the one in view.
    ShopCategory itemId = ShopCategory::Coins;

    /// Chooses the section of the store on that node, if there is one.
    static void SetSection(const Ref<Node>& panel, ShopCategory section);

    /// Scrolls there, or to the first section if that one is empty.
    void ShowSection(ShopCategory section);
    void OnClick_Tab(ShopCategory section);
    void OnScrollUpdate();
    void OnClick_MarketPlace();

    void OnList(const APIResponse& reply);
    /// Asks for the list again, and takes only the free offers from it.
    void ReloadOffers();
    void OnOffers(const APIResponse& reply);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ResetAll();
    void SetShopValues(const Section& section, const std::vector<ShopItemsResponse>& items);
    void SetFreeShopCards(const ShopResponseData& shop);
    static void SetShown(const Section& section, bool shown);
    float ScrollStop(const Section& section) const;
    void Highlight(ShopCategory section);

    Ref<ui::ScrollView> scrollView;
    /// From left to right.
    std::vector<Section> sections;
    /// Offers beyond these are not shown.
    std::vector<Ref<FreeShopCard>> freeCards;
    /// Takes the first four gem packs when there are more than four.
    Ref<Node> shopGridParent;
    Ref<ShopCard> cardTemplate;
    /// Where idle cards wait.
    Ref<Node> prepoolParent;
    Ref<Node> text_message;

    SimplePool<ShopCard> cardsPool;
    /// Where the last tab left the row: until it moves from there, that tab stays chosen.
    std::optional<float> tabPosition;

    REFLECT(StorePanel, scrollView, sections, freeCards, shopGridParent, cardTemplate,
            prepoolParent, text_message, OnClick_Tab, OnScrollUpdate, OnClick_MarketPlace);
};

}  // namespace game
