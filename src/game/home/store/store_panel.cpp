/*
 * Shows the store's list as one scrolling row of sections, with tabs that follow the scrolling.
 * OnEnable asks for the list, OnList rebuilds the row from pooled cards, and ShowSection then
 * scrolls to the section in itemId. ReloadOffers is the lighter path: its answer refills the free
 * cards and leaves the row and its scroll position alone. ShowSection and OnScrollUpdate share
 * tabPosition, which keeps a chosen tab lit until the row moves away from it.
 */
#include "game/home/store/store_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/tab_button.h"
#include "game/home/store/free_shop_card.h"
#include "game/home/store/shop_card.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

constexpr int kIdleCards = 10;
constexpr int kGridCards = 4;
/// Units that are left free before a section's header when the row stops there.
constexpr float kLeadIn = 56;
/// A section's tab lights this many units before the row reaches its stop.
constexpr float kTabLookAhead = 220;

// Free has no case of its own and falls to the default, which returns the offers.
const std::vector<ShopItemsResponse>& ItemsOf(const ShopResponseData& shop, ShopCategory section) {
    switch (section) {
        case ShopCategory::Cards: return shop.cards;
        case ShopCategory::Coins: return shop.coins;
        case ShopCategory::Gems: return shop.gems;
        default: return shop.offers;
    }
}

/// Tells the player of a refusal, or of an answer that could not be read.
std::optional<ShopResponseData> ReadShop(const APIResponse& reply) {
    auto shop = operations::Read<ShopResponseData>(reply);
    if (!shop) menu::ShowFailure(reply);
    return shop;
}

// The header can speak for the whole section, because SetShown switches tab, header and cards
// together.
bool IsShown(const StorePanel::Section& section) {
    return section.header->node->ActiveSelf();
}

/// How far the row can scroll, in units.
float Travel(const ui::ScrollView& view) {
    // The content's width less that of its parent: 3000 in a parent of 1080 gives 1920. A row that
    // fits gives 0, which callers must not divide by.
    return std::max(0.0f,
                    view.content->Width() - ui::Rect::Of(view.content->node->Parent())->Width());
}

}  // namespace

REGISTER(StorePanel);

void StorePanel::SetSection(const Ref<Node>& panel, ShopCategory section) {
    if (!panel) return;
    const Ref<StorePanel> store = panel->Get<StorePanel>();
    // Kept even when the store is not running: OnList reads it once the list arrives, so a section
    // chosen before opening is the one shown.
    store->itemId = section;
    if (store->IsRunning()) store->ShowSection(section);
}

void StorePanel::Awake() {
    Instance = this;
    // A claim given up on may have been granted since: the free gift shows its countdown.
    ServerManager::OnLateAnswer.Add(this, [this] {
        if (IsRunning()) ReloadOffers();
    });
    cardsPool.Blueprint = cardTemplate;
    cardsPool.CreateFunction = [this](Ref<ShopCard> blueprint) {
        return Instantiate(blueprint, prepoolParent);
    };
    cardsPool.OnPush = [this](Ref<ShopCard> card) {
        card->node->SetParent(prepoolParent, Keep::Local);
    };
    cardsPool.Populate(kIdleCards);
}

void StorePanel::OnEnable() {
    ResetAll();
    menu::ShowBusy(true);
    ServerManager::Instance->GetShopData(WhileAlive(this, &StorePanel::OnList));
}

void StorePanel::OnDisable() {
    // The next opening starts at the coins again, unless SetSection chooses otherwise after this.
    itemId = ShopCategory::Coins;
}

void StorePanel::ResetAll() {
    // Inactive cards are included, or those in hidden sections would never return to the pool.
    for (const auto& card :
         scrollView->content->node->GetAllInChildren<ShopCard>(Inactive::Include))
        cardsPool.Push(card);
    for (const Section& section : sections) SetShown(section, false);
    shopGridParent->SetActive(false);
    text_message->SetActive(false);
}

void StorePanel::SetShown(const Section& section, bool shown) {
    section.tab->SetActive(shown);
    section.header->SetActive(shown);
    section.cards->SetActive(shown);
}

void StorePanel::OnList(const APIResponse& reply) {
    menu::ShowBusy(false);
    // The store may have been closed while the request was under way.
    if (!IsRunning()) return;
    const auto shop = ReadShop(reply);
    if (!shop) return;

    // Clears the row again, as an earlier answer may have filled it since OnEnable; without this
    // its cards would stay beside the new ones.
    ResetAll();
    for (const Section& section : sections) {
        SetShown(section, !ItemsOf(*shop, section.id).empty());
        // The free section uses the fixed cards in freeCards, not pooled ones.
        if (section.id != ShopCategory::Free) SetShopValues(section, ItemsOf(*shop, section.id));
    }
    // Comes before SetFreeShopCards, which skips cards that are not running.
    for (size_t i = 0; i < freeCards.size(); ++i) freeCards[i]->SetActive(i < shop->offers.size());
    SetFreeShopCards(*shop);
    text_message->SetActive(std::ranges::none_of(sections, IsShown));
    // ScrollStop reads the headers' positions, so the layout must be up to date before ShowSection
    // uses them.
    ui::RebuildLayout(scrollView->content->node);
    ShowSection(itemId);
}

void StorePanel::SetShopValues(const Section& section,
                               const std::vector<ShopItemsResponse>& items) {
    // With six gem packs, 0 to 3 go into the grid and 4 and 5 into the row. With exactly four
    // there is no grid.
    const bool usesGrid = section.id == ShopCategory::Gems && std::ssize(items) > kGridCards;
    if (usesGrid) shopGridParent->SetActive(true);
    for (int i = 0; i < std::ssize(items); ++i) {
        const bool inGrid = usesGrid && i < kGridCards;
        const Ref<ShopCard> card = cardsPool.Pop();
        card->node->SetParent(inGrid ? shopGridParent : section.cards, Keep::Local);
        card->SetCardData(section.id, items[i], inGrid ? section.bgSmall : section.bgLarge,
                          inGrid ? ShopLayout::GridLayoutCards : ShopLayout::HorizontalLayoutCards,
                          i);
    }
}

// The offers share one claim time, so all cards are filled together.
void StorePanel::SetFreeShopCards(const ShopResponseData& shop) {
    for (size_t i = 0; i < std::min(freeCards.size(), shop.offers.size()); ++i) {
        if (freeCards[i]->IsRunning())
            freeCards[i]->SetFreeShopData(shop.offers[i], shop.nextClaimTime);
    }
}

void StorePanel::ReloadOffers() {
    ServerManager::Instance->GetShopData(WhileAlive(this, &StorePanel::OnOffers));
}

void StorePanel::OnOffers(const APIResponse& reply) {
    if (!IsRunning()) return;
    if (const auto shop = ReadShop(reply)) SetFreeShopCards(*shop);
}

void StorePanel::OnClick_Tab(ShopCategory section) {
    ORVA_SoundManager::Play_PageTurn();
    // The lit tab does not scroll again, even if the row has moved a little within its section.
    if (section != itemId) ShowSection(section);
}

void StorePanel::ShowSection(ShopCategory section) {
    auto wanted = std::ranges::find(sections, section, &Section::id);
    // A section that is empty or missing gives way to the first one shown; if none is shown,
    // nothing moves.
    if (wanted == sections.end() || !IsShown(*wanted))
        wanted = std::ranges::find_if(sections, IsShown);
    if (wanted == sections.end()) return;

    const float travel = Travel(*scrollView);
    // Set before the row is moved, so that a scroll update caused by the move finds the new stop
    // and leaves the tab alone.
    tabPosition = ScrollStop(*wanted);
    scrollView->StopMovement();
    // The view takes a fraction of the travel: a stop at 480 of 1920 units becomes 0.25.
    scrollView->SetHorizontalPosition(travel > 0 ? *tabPosition / travel : 0);
    Highlight(wanted->id);
}

// In units from the row's left end.
float StorePanel::ScrollStop(const Section& section) const {
    // Both edges are taken in the content's own space. With the header's edge at -1000 and the
    // content's at -1500, the header lies 500 units in, and less the lead-in of 56 the stop is
    // 444.
    const float left = section.header->node->LocalPosition().x + section.header->LocalBox().min.x;
    return std::clamp(left - scrollView->content->LocalBox().min.x - kLeadIn, 0.0f,
                      Travel(*scrollView));
}

void StorePanel::OnScrollUpdate() {
    const float position = scrollView->HorizontalPosition() * Travel(*scrollView);
    // Within one unit of the tab's stop, the row counts as unmoved. This matters near the right
    // end, where several sections can be clamped to the same stop and the position alone could not
    // tell them apart.
    if (tabPosition && std::abs(position - *tabPosition) < 1) return;
    tabPosition.reset();

    std::optional<ShopCategory> inView;
    for (const Section& section : sections) {
        // Relies on the sections running from left to right, as the last match wins. With stops at
        // 0, 700 and 1500, a position of 500 looks ahead to 720 and gives the second. The first
        // shown section matches regardless, so there is a result whenever one is shown.
        if (IsShown(section) && (!inView || ScrollStop(section) <= position + kTabLookAhead))
            inView = section.id;
    }
    if (inView && *inView != itemId) Highlight(*inView);
}

// Changes only the choice and the tabs, never the scroll position, so OnScrollUpdate can call it
// during a drag.
void StorePanel::Highlight(ShopCategory section) {
    itemId = section;
    for (const Section& each : sections) each.tab->SetSelected(each.id == section);
}

void StorePanel::OnClick_MarketPlace() {
    if (menu::Clicks(AnalyticsEvent::home_click_marketplace))
        DataBankManager::Instance()->Open_MarketPlace();
}

}  // namespace game
