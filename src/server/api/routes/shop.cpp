/*
 * Lists the shop's four sections and lets a player claim an item from three of them. Card items
 * have no fixed cricketer: the one on offer is worked out from the day at each request and nothing
 * about it is stored, so listing and claiming agree because both go through the same helpers. A
 * claim finds its item by the id that the listing gave out, then checks the wait for offers, takes
 * the price and hands over the reward.
 */
#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

/// A card item offers another cricketer of its grade each day. Null for any other item.
const MasterCard* TodaysCard(const Call& call, const ShopItem& item) {
    if (!item.reward.IsCard()) return nullptr;
    const auto pool = call.rules.CardsOf(false, item.reward.Grade());
    // The day number steps through the grade's pool and wraps round: with 5 cards, day 12 shows
    // index 2 and day 15 starts again at index 0. The pool must not be empty, as its size is the
    // divisor.
    return pool[DayOf(call.now) % pool.size()];
}

/// It names the cricketer too, so that nobody pays for yesterday's card and gets today's.
std::string TodaysId(const Call& call, const ShopItem& item) {
    const MasterCard* card = TodaysCard(call, item);
    // An item "a" showing card "7" has the id "a-7", which stops matching once the day brings
    // another card.
    return card ? item.id + "-" + card->id : item.id;
}

// A cricketer the player lacks is shown at the master card's starting level, an owned one at the
// level the player has reached.
json::Value OfferedCardView(const Call& call, const MasterCard& card) {
    const auto owned = call.User().cards.find(card.unique_id);
    const bool isNew = owned == call.User().cards.end();
    return json::Object{{"_id", card.id},
                        {"unique_id", card.unique_id},
                        {"name", card.name},
                        {"playerRole", card.IsBowler() ? "bowler" : "batsman"},
                        {"image", call.Picture("cards/" + card.unique_id)},
                        {"isNewCard", isNew},
                        {"cardLevel", isNew ? card.cur_level : owned->second.level}};
}

json::Array SectionView(const Call& call, const std::vector<ShopItem>& items,
                        std::string_view category) {
    json::Array section;
    for (const ShopItem& item : items) {
        // Null for anything but a card, which then keeps the section's category and gets no
        // "playerId".
        const MasterCard* card = TodaysCard(call, item);
        json::Value view = json::Object{{"_id", TodaysId(call, item)},
                                        {"category", card ? "CARDS" : category},
                                        {"name", item.name},
                                        {"rewardId", RewardView(item.reward.kind)},
                                        {"rewardQuantity", item.reward.amount},
                                        {"payableType", RewardView(item.price.kind)},
                                        {"payableQuantity", item.price.amount}};
        if (card) view.Set("playerId", OfferedCardView(call, *card));
        section.push_back(std::move(view));
    }
    return section;
}

json::Value ListShop(Call& call) {
    const Economy::Shop& shop = call.rules.economy.shop;
    const DateTime next = call.User().nextOffer;
    return json::Object{{"offers", SectionView(call, shop.offers, "OFFERS")},
                        {"cards", SectionView(call, shop.cards, "CARDS")},
                        {"coins", SectionView(call, shop.coins, "COINS")},
                        {"gems", SectionView(call, shop.gems, "GEMS")},
                        {"nextClaimTime", next > call.now ? next.ToString() : ""}};
}

// The result points into the given list, and is null if no id matches today.
const ShopItem* FindItem(const Call& call, const std::vector<ShopItem>& items) {
    const auto found = std::ranges::find(
        items, call.ids[0], [&](const ShopItem& item) { return TodaysId(call, item); });
    return found == items.end() ? nullptr : &*found;
}

/// Gem packs are only on show: there is no real money here.
json::Value ClaimItem(Call& call) {
    const Economy::Shop& shop = call.rules.economy.shop;
    const ShopItem* item = FindItem(call, shop.offers);
    if (item) {
        Require(call.now >= call.User().nextOffer, "Your next free offer is not ready yet.");
        // The wait belongs to the account, not the item: claiming one offer holds back all of
        // them.
        call.User().nextOffer = call.now.AddHours(shop.offerEveryHours);
    }
    if (!item) item = FindItem(call, shop.cards);
    if (!item) item = FindItem(call, shop.coins);
    Require(item, "This item is not for sale.");
    Pay(call.User(), item->price);
    // Uses the same call.now as the lookup, so the card handed over is the one that the id named.
    return ClaimReward(call, item->reward, TodaysCard(call, *item));
}

}  // namespace

Routes ShopRoutes() {
    return {
        {"GET", "v2/nonvrd/user/shop", ListShop},
        {"GET", "v2/nonvrd/user/shop/*/claim", ClaimItem},
    };
}

}  // namespace server
