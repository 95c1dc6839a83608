/*
 * Opens kit bags and reports the cards they gave. Bags come from timed slots, the free pack, won
 * matches, the user's held bags and level-ups, and each source has its own condition to meet
 * before a bag is opened. The handlers then go through one of two helpers, which both draw with
 * OpenBag but describe the cards in different shapes. A slot, a held bag or a level-up bag is used
 * up before its cards are drawn, while the bag of a match is remembered on the seat.
 */
#include "server/api/games.h"
#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

constexpr int kCardItem = 2;
constexpr int kPlayerCardType = 1;

/// Opens a bag of the free economy.
json::Array OpenFreeCards(Call& call, const PerGrade& copies) {
    json::Array cards;
    for (const CardGrant& grant : OpenBag(call.User(), copies, false, call.rules, call.random)) {
        const std::string& code = grant.card->unique_id;
        // The item type is text here but a number in OpenAtOnce. The level is the one the user's
        // own card has once the bag is open, so at() relies on OpenBag having put the card into
        // the account.
        cards.push_back(json::Object{{"itemType", std::to_string(kCardItem)},
                                     {"cardType", kPlayerCardType},
                                     {"cardLevel", call.User().cards.at(code).level},
                                     {"cardId", code},
                                     {"itemQuantity", grant.copies},
                                     {"isNewCard", grant.isNew},
                                     {"asset_url", call.Picture("cards/" + code)}});
    }
    return cards;
}

/// Opens a bag that never sat in a slot.
json::Value OpenAtOnce(Call& call, const BagRules& bag, bool tradeable) {
    json::Array items;
    for (const CardGrant& grant :
         OpenBag(call.User(), bag.cards, tradeable, call.rules, call.random)) {
        // Here the level is the grade of the card in the rules, not the level of the user's copy
        // as in OpenFreeCards.
        items.push_back(json::Object{{"itemType", kCardItem},
                                     {"cardType", kPlayerCardType},
                                     {"cardLevel", grant.card->card_grade},
                                     {"cardId", grant.card->unique_id},
                                     {"itemQuantity", grant.copies}});
    }
    return json::Object{{"kitId", bag.id}, {"kitBagSlotResults", std::move(items)}};
}

// Shows the bags waiting in slots without starting a timer or opening anything.
json::Value ListSlots(Call& call) {
    json::Array slots;
    for (const BagSlot& slot : call.User().bagSlots) {
        const BagRules& bag = call.rules.economy.slotBags.at(slot.grade);
        json::Value copies;
        for (int grade = 0; grade < kGrades; ++grade)
            copies.Set(kGradeNames[grade], bag.cards[grade]);
        // Grades count from 0 but the type sent counts from 1, so grade 0 goes out as type 1. For
        // a timer not yet started, unlocksAt is the time it would end if started now: at 12:00
        // with 3600 seconds to wait, the answer says 13:00, and a later listing says a later time.
        slots.push_back(json::Object{
            {"_id", slot.id},
            {"kitbagId", bag.id},
            {"kitbagType", slot.grade + 1},
            {"cardQuantity", std::move(copies)},
            {"unlockTimeInSecs", bag.unlockSeconds},
            {"unlockNowType", "VEKGEMS"},
            {"unlockNowAmount", bag.unlockGems},
            {"isTimerStarted", slot.unlocksAt.has_value()},
            {"unlocksAt",
             slot.unlocksAt.value_or(call.now.AddSeconds(bag.unlockSeconds)).ToString()},
        });
    }
    // Must be worked out before the slots are moved into the answer.
    const bool filled = slots.size() >= kBagSlots;
    return json::Object{{"isFilled", filled}, {"slotDetails", std::move(slots)}};
}

// Paying with gems opens the bag at once, whether or not its timer runs. The choice of time takes
// two requests as a rule: the first starts the timer and returns its end, and one made at or after
// that end opens the bag.
json::Value UnlockSlot(Call& call) {
    std::vector<BagSlot>& slots = call.User().bagSlots;
    // The form's kitbagId is compared with the id of the slot, which ListSlots sends as _id, and
    // not with the bag id that it sends as kitbagId.
    const auto slot = std::ranges::find(slots, call.form.Text("kitbagId"), &BagSlot::id);
    Require(slot != slots.end(), "This kit bag is not in your slots.");
    const BagRules& bag = call.rules.economy.slotBags.at(slot->grade);

    const std::string how = call.form.Text("unlockType");
    Fields::Check(how == "time" || how == "coin", "unlockType");
    if (how == "coin") {
        Pay(call.User(), {RewardKind::Gems, bag.unlockGems});
    } else {
        // Set only when empty, so asking again while the bag is waiting does not restart the
        // timer. With an unlock time of 0 seconds the test below already fails on the first
        // request and the bag opens.
        if (!slot->unlocksAt) slot->unlocksAt = call.now.AddSeconds(bag.unlockSeconds);
        if (call.now < *slot->unlocksAt) {
            return json::Object{{"isTimerStarted", true},
                                {"unlocksAt", slot->unlocksAt->ToString()}};
        }
    }
    // The slot iterator is dead after this. The cards can still be drawn because bag refers to the
    // rules and not to the slot.
    slots.erase(slot);
    return json::Object{{"isTimerStarted", false},
                        {"unlocksAt", call.now.ToString()},
                        {"availableCards", OpenFreeCards(call, bag.cards)}};
}

json::Value ClaimFreePack(Call& call) {
    const Economy::FreePack& pack = call.rules.economy.freePack;
    Account& user = call.User();
    Require(call.now >= user.nextFreePack, "Your next free kit pack is not ready yet.");
    // The wait runs from the moment of the claim, not from when the pack became ready. If it was
    // ready at 08:00, is claimed at 10:00 and everyHours is 4, the next one comes at 14:00.
    user.nextFreePack = call.now.AddHours(pack.everyHours);

    json::Array rewards;
    for (const Reward reward :
         {Reward{RewardKind::Coins, pack.coins}, {RewardKind::Gems, pack.gems}}) {
        // Coins and gems are granted first, and the pack's cards are drawn while the answer is
        // being built.
        Grant(user, reward, call.rules, call.random);
        const json::Value kind = RewardView(reward.kind);
        rewards.push_back(json::Object{{"_id", kind["_id"]},
                                       {"name", kind["name"]},
                                       {"rewardId", kind},
                                       {"rewardQuantity", reward.amount}});
    }
    return json::Object{{"freeKitBagRewards", std::move(rewards)},
                        {"freeKitBagCards", OpenFreeCards(call, pack.cards)},
                        {"nextClaimTime", user.nextFreePack.ToString()}};
}

// The game must be the caller's own, the seat must have won, and the pot's rules must name a bag
// for winners.
json::Value OpenWinBag(Call& call) {
    Game& game = RequireOwnGame(call, call.form.Text("game_id"));
    Seat& seat = *game.SeatOf(call.User().id);
    const std::string& bag = call.RequirePot(game.potId).rules->winBag;
    Require(seat.won && !bag.empty(), "This match earned no kit bag.");
    // The bag is drawn once and its result kept on the seat. A repeated request gets the same
    // cards in its answer and adds nothing to the account.
    if (seat.winBag.IsNull()) seat.winBag = OpenAtOnce(call, call.rules.TradeableBag(bag), true);
    return seat.winBag;
}

/// One route opens both a bag that is held and the bag of a won match.
json::Value OpenTradeableBag(Call& call) {
    // Without a kitbag_id the request is about a match, and the form's game_id is read instead.
    if (!call.form.Has("kitbag_id")) return OpenWinBag(call);
    const std::string id = call.form.Text("kitbag_id");
    auto& bags = call.User().unopenedBags;
    const auto held = std::ranges::find(bags, id);
    Require(held != bags.end(), "You don't have this kit bag.");
    // Removes a single entry, so a user who holds the same bag twice can open it twice.
    bags.erase(held);
    return OpenAtOnce(call, call.rules.TradeableBag(id), true);
}

json::Value OpenLevelUpBag(Call& call) {
    Debit(call.User().levelUpBags, 1, "You have no level-up kit bag.");
    // The counter pays for the bag. A guest's cards come out as not tradeable.
    return OpenAtOnce(call, call.rules.economy.levelUpBag, !call.User().IsGuest());
}

}  // namespace

Routes KitBagRoutes() {
    return {
        {"GET", "v2/nonvrd/user/kitbag/availableKitbags", ListSlots},
        {"POST", "v2/nonvrd/user/kitbag/getCards", UnlockSlot},
        {"GET", "v2/nonvrd/freeKitRewards/claim", ClaimFreePack},
        {"POST", "v1/user/kitbag", OpenTradeableBag},
        {"POST", "v1/user/kitbag/levelup", OpenLevelUpBag},
    };
}

}  // namespace server
