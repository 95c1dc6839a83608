/*
 * Serves the card screens: the free and the tradeable team, upgrades, spare copies and the
 * filtered card lists. Clients name cards by the id of their owned copy; handlers check ownership
 * and store the master card's unique_id in the team instead. Every change to a team except a
 * removal passes through Arrange, and the handlers that change a team answer with its new view.
 * Free and tradeable cards share Upgrade and FilterCards, with a flag that picks the cards and the
 * currency.
 */
#include <fmt/format.h>

#include "engine/core/text.h"
#include "protocol/url.h"
#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

namespace text = engine::text;

constexpr int kCardsPerPage = 24;
constexpr std::size_t kMaxTeamBytes = 32 << 10;

// The numbers are those of the "type" parameter, 1 to 4. FilterCards takes the first and the last
// as its bounds, so a new kind belongs between them or needs that check changed.
enum class CardKind { Player = 1, Bat, Shot, Fielding };

/// Refuses a team that breaks the rules, and puts the batsman first.
void Arrange(std::vector<std::string>& team, const Rulebook& rules) {
    // What comes back is the range of bowlers at the end, and both groups keep their order: bowler
    // A, batsman B, bowler C becomes B, A, C with two bowlers, which leaves one batsman.
    const auto bowlers = std::ranges::stable_partition(
        team, [&](const std::string& code) { return !rules.Card(code).IsBowler(); });
    // Only upper limits are checked, so a team may be saved while incomplete. Whether it can play
    // is settled by RequireMayPlay.
    Require(team.size() - bowlers.size() <= 1, "A team has only one batsman.");
    Require(bowlers.size() <= kTeamBowlers, "A team has at most three bowlers.");
    for (const std::string& code : team) {
        // Counting the whole team for each card is cheap, as the checks above have already bounded
        // its size.
        Require(std::ranges::count(team, code) == 1, "This player is already in your team.");
    }
}

const std::string& FreeCardCode(const Call& call, std::string_view ownedId) {
    return RequireOwnedCard(call.User(), ownedId, false, call.rules).unique_id;
}

std::vector<std::string>::iterator RequireInFreeTeam(const Call& call, std::string_view ownedId) {
    auto& team = call.User().freeTeam;
    const auto place = std::ranges::find(team, FreeCardCode(call, ownedId));
    Require(place != team.end(), "This player is not in your team.");
    // The iterator points into the account's own team, so it must be used before the team grows or
    // shrinks.
    return place;
}

json::Value GetFreeTeam(Call& call) {
    const Account& user = call.User();
    return json::Object{{"teamData", TeamView(call, user, user.freeTeam)},
                        {"nonVrd2xPowerup", user.powerUps}};
}

json::Value AddToFreeTeam(Call& call) {
    call.User().freeTeam.push_back(FreeCardCode(call, call.form.Text("playerId")));
    // The new card is already in the team here, so the limits and the test for duplicates apply to
    // the result.
    Arrange(call.User().freeTeam, call.rules);
    return GetFreeTeam(call);
}

json::Value RemoveFromFreeTeam(Call& call) {
    call.User().freeTeam.erase(RequireInFreeTeam(call, call.ids[0]));
    return GetFreeTeam(call);
}

json::Value SwapInFreeTeam(Call& call) {
    *RequireInFreeTeam(call, call.ids[0]) = FreeCardCode(call, call.ids[1]);
    // The replacement takes over the old card's place, so a change between batsman and bowler
    // needs the order set again.
    Arrange(call.User().freeTeam, call.rules);
    return GetFreeTeam(call);
}

json::Value GetTradeableTeam(Call& call) {
    return json::Object{{"vrd_myTeamData", TeamView(call, call.User(), call.User().tradeableTeam)},
                        {"vrd_myTeamBatData", TeamBatView(call)}};
}

std::string BatCode(const Call& call, const std::string& ownedId) {
    // No id means that no bat is chosen, which is allowed.
    if (ownedId.empty()) return {};
    // Searching the caller's own bats both proves ownership and turns the owned id into the card's
    // id.
    for (const json::Value& bat : EquipmentView(call, call.rules.equipment.bats)) {
        if (bat["orva_id"].ToText() == ownedId) return bat["cardId"].ToText();
    }
    throw Refusal("You don't own this bat.");
}

/// The client sends whole cards, but only their ids are believed.
json::Value SaveTradeableTeam(Call& call) {
    Account& user = call.User();
    const json::Value cards = call.form.Json("vrd_myTeamData", kMaxTeamBytes);
    // A missing field reads as null, which is no array, so it is refused before the old team is
    // cleared.
    Fields::Check(cards.IsArray(), "vrd_myTeamData");
    user.tradeableTeam.clear();
    for (const json::Value& card : cards.AsArray()) {
        const std::string id = card["orva_id"].ToText();
        if (id.empty()) continue;  // A vacant place.
        user.tradeableTeam.push_back(RequireOwnedCard(user, id, true, call.rules).unique_id);
    }
    Arrange(user.tradeableTeam, call.rules);
    user.teamBat =
        BatCode(call, call.form.Json("vrd_myTeamBatData", kMaxTeamBytes)["orva_id"].ToText());
    return GetTradeableTeam(call);
}

// Raises a card by one level, paid in spare copies and in money: points for a tradeable card,
// coins for a free one. At level 2 with 10 spare copies and a cost of 4, it ends at level 3 with 6
// copies.
const MasterCard& Upgrade(Call& call, std::string_view ownedId, bool tradeable) {
    Account& user = call.User();
    const MasterCard& card = RequireOwnedCard(user, ownedId, tradeable, call.rules);
    // A reference into the account, so the changes to copies and level below are made on the
    // caller's card.
    OwnedCard& owned = user.cards.at(card.unique_id);
    const auto cost = call.rules.NextUpgrade(card, owned.level);
    Require(cost.has_value(), "This card is at its highest level.");
    Debit(owned.spareCopies, cost->copies, "You need more copies of this card.");
    Debit(tradeable ? user.points : user.coins, cost->price,
          tradeable ? "Insufficient balance for this upgrade." : "You don't have enough coins.");
    // Raised last, as the cost was looked up for the old level and both payments must have gone
    // through.
    ++owned.level;
    return card;
}

json::Value UpgradeFreeCard(Call& call) {
    const MasterCard& card = Upgrade(call, call.ids[0], false);
    const OwnedCard& owned = call.User().cards.at(card.unique_id);
    return json::Object{{"newLevel", owned.level},
                        {"upgradable_cards", UpgradeCounterView(call, card, owned)},
                        {"availableCoins", call.User().coins}};
}

json::Value UpgradeTradeableCard(Call& call) {
    const MasterCard& card = Upgrade(call, call.form.Text("from"), true);
    const Account& user = call.User();
    return json::Object{{"balance", std::to_string(user.points)},
                        {"upgraded_card", CardView(call, user, card)},
                        {"vrd_myTeamData", TeamView(call, user, user.tradeableTeam)}};
}

json::Value ListSpareCopies(Call& call) {
    json::Array list;
    for (const auto& [code, owned] : call.User().cards) {
        // A card can have spare copies while still at level 0; it is listed, with "nftOwned"
        // false.
        if (!call.rules.Card(code).vrd || owned.spareCopies == 0) continue;
        list.push_back(json::Object{
            {"nftOwned", owned.level > 0}, {"playerId", code}, {"cardsLeft", owned.spareCopies}});
    }
    return json::Object{{"userUpgradeDetails", std::move(list)}};
}

json::Array OwnedCardsOf(const Call& call, CardKind kind, bool tradeable) {
    if (kind == CardKind::Player) return CollectionView(call, tradeable);
    // Free cards are players only, so asking for free equipment gives an empty list and not a
    // refusal.
    if (!tradeable) return {};
    const Equipment& equipment = call.rules.equipment;
    return EquipmentView(call, kind == CardKind::Bat    ? equipment.bats
                               : kind == CardKind::Shot ? equipment.shots
                                                        : equipment.fielding);
}

bool PassesFilter(const Fields& query, const json::Value& card) {
    const auto fits = [&](std::string_view parameter, const json::Value& value) {
        // Names of several words come with blanks, underscores or nothing between them.
        const auto plain = [](std::string_view name) {
            // Thus "Fast_Bowler", "fast bowler" and "FastBowler" all compare as "fastbowler".
            return text::Lower(text::Replace(text::Replace(name, " ", ""), "_", ""));
        };
        const std::string wanted = query.TextOrEmpty(parameter);
        // A filter that is missing or empty lets every card pass.
        return wanted.empty() || plain(wanted) == plain(value.ToText());
    };
    const json::Value& properties = card["cardProperties"];
    // One category parameter serves players and bats, so a match with either property is enough.
    // The name is matched by any part of it, ignoring case but not blanks.
    return fits("player_role", card["playerRole"]) &&
           (fits("category_name", card["playerType"]) ||
            fits("category_name", properties["bat_category"])) &&
           fits("bat", properties["bat"]) && fits("bat_type", properties["bat_type"]) &&
           text::Contains(text::Lower(card["name"].ToText()),
                          text::Lower(query.TextOrEmpty("name")));
}

std::string PageLink(const Call& call, int page) {
    // Carries over the filters the request came with but sets the page anew, so that following a
    // link keeps the same selection.
    protocol::FormFields query{{"page", std::to_string(page)}};
    for (const char* name :
         {"type", "player_role", "category_name", "bat", "bat_type", "name", "sort_by", "length"}) {
        if (call.query.Has(name)) query.emplace_back(name, call.query.TextOrEmpty(name));
    }
    return fmt::format("{}{}?{}", call.origin, call.path, protocol::EncodeForm(query));
}

json::Value FilterCards(const Call& call, bool tradeable) {
    // The range is checked before the cast, so `kind` is always one of the named kinds.
    const auto kind = static_cast<CardKind>(call.query.Integer(
        "type", static_cast<int>(CardKind::Player), static_cast<int>(CardKind::Fielding)));
    json::Array cards = OwnedCardsOf(call, kind, tradeable);
    std::erase_if(cards, [&](const json::Value& card) { return !PassesFilter(call.query, card); });
    std::ranges::sort(cards, {}, [](const json::Value& card) { return card["name"].ToText(); });
    if (kind == CardKind::Player && call.query.TextOrEmpty("sort_by") == "level") {
        // A stable sort keeps cards of equal level in the order of their names, which is why the
        // sort by name comes first.
        std::ranges::stable_sort(cards, std::greater(),
                                 [](const json::Value& card) { return card["level"].AsInt(); });
    }

    const Store::Page page = call.Page("length", kCardsPerPage);
    const std::int64_t total = std::ssize(cards);
    // A page past the end is cut to an empty range, not refused. With 50 cards, a size of 24 and
    // an offset of 48, `first` is 48 and `last` 50, shown as 49 to 50.
    const std::int64_t first = std::min(page.Offset(), total);
    const std::int64_t last = std::min(first + page.size, total);
    // Rounds up, so 50 cards at 24 a page make 73 / 24 = 3 pages. An empty list still has one
    // page.
    const int pages = std::max<int>(1, (total + page.size - 1) / page.size);
    // "from" counts from 1 and is 0 on an empty page. The link back from page 1 leads to page 1
    // again, while the link onward is empty on the last page.
    return json::Object{
        {"data", json::Array(cards.begin() + first, cards.begin() + last)},
        {"total", total},
        {"per_page", page.size},
        {"current_page", page.number},
        {"last_page", pages},
        {"from", first < last ? first + 1 : 0},
        {"to", last},
        {"first_page_url", PageLink(call, 1)},
        {"last_page_url", PageLink(call, pages)},
        {"prev_page_url", PageLink(call, std::max(1, page.number - 1))},
        {"next_page_url", page.number < pages ? PageLink(call, page.number + 1) : ""},
    };
}

// A route holds a plain function that takes only the call, so each value of the flag needs a
// handler of its own.
json::Value FilterFreeCards(Call& call) {
    return FilterCards(call, false);
}

json::Value FilterTradeableCards(Call& call) {
    return FilterCards(call, true);
}

}  // namespace

// No route here sets its access, so all require a signed-in caller, which the handlers rely on
// when they use User(). Each "*" fills the next place in `ids`: the swap reads two, so its path
// must keep both.
Routes CardRoutes() {
    return {
        {"GET", "v2/nonvrd/user/getTeamData", GetFreeTeam},
        {"POST", "v2/nonvrd/user/setTeamData", AddToFreeTeam},
        {"GET", "v2/nonvrd/user/myteam/removePlayer/*", RemoveFromFreeTeam},
        {"GET", "v2/nonvrd/user/myteam/swapPlayer/*/*", SwapInFreeTeam},
        {"GET", "v2/nonvrd/upgrade/cards/*", UpgradeFreeCard},
        {"GET", "v2/nonvrd/user/filterNfts", FilterFreeCards},
        {"GET", "v1/user/myteam", GetTradeableTeam},
        {"POST", "v1/user/update/teamPlayer", SaveTradeableTeam},
        {"POST", "v1/user/nft/upgrade", UpgradeTradeableCard},
        {"GET", "v1/user/upgradeList", ListSpareCopies},
        {"GET", "v1/user/filterNfts", FilterTradeableCards},
    };
}

}  // namespace server
