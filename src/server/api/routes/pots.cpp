/*
 * Shows pots and handles entry to them, along with the home summary, match history and winnings.
 * Pot rules are templates: Pot::At turns one into the edition for a moment, with an offset for the
 * next or previous edition. Entry runs through RequireEnterable, after which a pass is paid for or
 * a code is matched, and both ways leave an entry in the store. CheckPass looks for that entry
 * later. The two winnings routes share one paging function.
 */
#include <fmt/format.h>

#include "engine/core/text.h"
#include "server/api/games.h"
#include "server/api/routes.h"
#include "server/api/views.h"

namespace server {
namespace {

constexpr int kHistoryLength = 100;
constexpr int kWinningsPageSize = 7;

// A pot other than practice shows its current edition as ongoing. Tournaments also show their next
// edition as upcoming and, if it had entries, their previous one as completed.
json::Value ListPots(Call& call) {
    json::Array upcoming, ongoing, completed;
    for (const PotRules& rules : call.rules.pots) {
        // Listed, the practice pot would pass for a stadium; the home summary names it.
        if (rules.kind == PotKind::Practice) continue;
        ongoing.push_back(PotView(call, Pot::At(rules, call.now)));
        if (rules.kind != PotKind::Tournament) continue;
        upcoming.push_back(PotView(call, Pot::At(rules, call.now, 1)));
        const Pot last = Pot::At(rules, call.now, -1);
        // An edition that nobody entered is not listed as completed, which also keeps out editions
        // from before the tournament was in use.
        if (call.store.CountEntries(last.id) > 0) completed.push_back(PotView(call, last));
    }
    json::Value groups;
    groups.Set("upcoming", std::move(upcoming));
    groups.Set("ongoing", std::move(ongoing));
    groups.Set("completed", std::move(completed));
    return groups;
}

json::Value GetPot(Call& call) {
    return PotView(call, call.RequirePot(call.form.Text("pot_id")));
}

/// Members only: a guest could never use the entry.
Pot RequireEnterable(const Call& call, std::string_view id) {
    Pot pot = call.RequirePot(id);
    // The end itself is already too late: an entry at exactly pot.end is refused.
    Require(call.now < pot.end, "This tournament is over.");
    Require(!call.User().IsGuest(), "Link an e-mail address in the settings to enter tournaments.");
    return pot;
}

json::Value BuyPass(Call& call) {
    const Pot pot = RequireEnterable(call, call.ids[0]);
    Require(pot.SellsPasses(), "This tournament needs no pass.");
    // A user who already has an entry skips the sale. Sending the request twice therefore costs
    // one fee, and the second answer still reports the pass.
    if (!call.store.FindEntry(pot.id, call.User().id)) {
        // Availability is checked before the points are taken, so a sold-out pot costs nothing.
        Require(PassesLeft(call.store, pot) > 0, "All passes are sold.");
        // The fee is converted to points: a fee of 5 takes 5 times kPointsPerDollar.
        Debit(call.User().points, pot.rules->fee * kPointsPerDollar,
              "Insufficient balance for this pass.");
        // Adding 0 is enough, since it is the existence of the entry that counts as the pass in
        // the checks here.
        call.store.AddToEntry(pot.id, call.User().id, 0);
        // Set only when a pass was really sold, not when the user had one before.
        call.passSoldIn = pot.id;
    }
    call.message = "You have a pass for " + pot.rules->Name() + ".";
    return Done();
}

json::Value CheckPass(Call& call) {
    const Pot pot = call.RequirePot(call.form.Text("pot_id"));
    // A pot that needs no entry is refused as well, even if an entry for it exists.
    Require(pot.NeedsEntry() && call.store.FindEntry(pot.id, call.User().id),
            "You have no pass for this tournament.");
    return Done();
}

json::Value HandOutCode(Call& call) {
    const Pot pot = RequireEnterable(call, call.form.Text("pot_id"));
    // Only pots whose code is marked public give it out; for the others the user must know it
    // already.
    Require(pot.rules->codeIsPublic, "No entry code is handed out for this tournament.");
    return json::Object{{"code", pot.rules->entryCode}};
}

json::Value ApplyCode(Call& call) {
    const Pot pot = RequireEnterable(call, call.form.Text("pot_id"));
    const std::string code = engine::text::Trim(call.form.Text("couponcode"));
    // The test for an empty text matters for pots without a code: a blank input would otherwise
    // equal their empty entryCode. Letter case and surrounding blanks are ignored.
    Require(!code.empty() && engine::text::EqualsIgnoringCase(code, pot.rules->entryCode),
            "That entry code is not valid.");
    // Applying the code again adds 0 once more and leaves the amount of the entry unchanged.
    call.store.AddToEntry(pot.id, call.User().id, 0);
    return Done();
}

// Refuses unless the user may play in this pot, then returns the team that the pot uses. Shots and
// fielding equipment are filled in only for pots with tradeable cards and are empty lists
// otherwise.
json::Value CheckTeam(Call& call) {
    const Pot pot = call.RequirePot(call.ids[0]);
    const Account& user = call.User();
    RequireMayPlay(call, user, pot);
    const bool tradeable = pot.rules->UsesTradeableCards();
    const Equipment& equipment = call.rules.equipment;
    return json::Object{
        {"myTeamData", TeamView(call, user, tradeable ? user.tradeableTeam : user.freeTeam)},
        {"shotsData", tradeable ? EquipmentView(call, equipment.shots) : json::Array{}},
        {"fielderData", tradeable ? EquipmentView(call, equipment.fielding) : json::Array{}},
    };
}

int TeamStrength(const Account& user) {
    int strength = 0;
    // Each code in the team must be among the user's cards, because at() throws for a missing one.
    // Levels 3 and 5 add up to 8, and an empty team has strength 0.
    for (const std::string& code : user.tradeableTeam) strength += user.cards.at(code).level;
    return strength;
}

json::Value GetHomeSummary(Call& call) {
    const Account& user = call.User();
    const int slots = call.rules.economy.interestSlots;
    // An empty inbox counts as fully read, so it reports no pending notification.
    json::Value summary = json::Object{
        {"nonVrdWallet", WalletView(user)},
        {"teamStrength", TeamStrength(user)},
        {"isPendingNotification", !std::ranges::all_of(user.inbox, &Notification::read)},
        {"isInterested", user.interested},
        {"interesetedMaxSlots", slots},
        {"interesetedAvailableSlots", slots - call.store.CountInterested()},
    };
    // The first pot of each sort is the featured one.
    for (const PotRules& rules : call.rules.pots) {
        // The order of the tests decides. A battle pot stays a battle even if it has passes, and a
        // tournament that sells passes goes under couponEntryPass and not vrdPotDetail. Pots that
        // fit none of these get an empty place and are skipped.
        const std::string_view place = rules.kind == PotKind::Practice     ? "nonVrdPotDetail"
                                       : rules.kind == PotKind::Battle     ? "oneNftPotDetail"
                                       : rules.passes > 0                  ? "couponEntryPass"
                                       : rules.kind == PotKind::Tournament ? "vrdPotDetail"
                                                                           : "";
        if (place.empty() || summary.Contains(place)) continue;
        summary.Set(place, PotView(call, Pot::At(rules, call.now)));
    }
    return summary;
}

json::Value GetHistory(Call& call) {
    call.RequireSelf(call.ids[0]);
    const Pot pot = call.RequirePot(call.ids[1]);
    json::Array matches;
    // The limit applies before the filter below, so the answer can hold fewer than 100 matches
    // even when older ones exist.
    for (Game* game : call.store.GamesOf(call.User().id, pot.id, kHistoryLength)) {
        const Seat& seat = *game->SeatOf(call.User().id);
        // Games not in the Running state, refunded seats and open invitations are left out. A
        // match whose seat is not yet settled is still listed, with disConnection set.
        if (game->state != GameState::Running || seat.refunded || seat.invited) continue;
        matches.push_back(json::Object{
            {"points", seat.points},
            {"win_status", seat.won},
            {"score", seat.score},
            {"opponentUser", seat.opponentName},
            {"date", game->startedAt.ToString()},
            {"disConnection", !seat.IsSettled()},
            {"dl_method", int{seat.byDefault}},
        });
    }
    return json::Object{{"tournamentDetails", std::move(matches)}};
}

json::Value WinningsPage(Call& call, const std::string& type) {
    const Store::Page page = call.Page("limit", kWinningsPageSize);
    const int count = call.store.CountWinnings(call.User().id, type);
    // Rounds up: 15 winnings at 7 a page give (15 + 6) / 7 = 3 pages. With no winnings the
    // division gives 0, and max keeps it at one empty page.
    const int pages = std::max(1, (count + page.size - 1) / page.size);
    // Gives an empty text for a page outside the range, so the first page has no previous link and
    // the last no next link.
    const auto link = [&](int number) {
        if (number < 1 || number > pages) return std::string();
        return fmt::format("{}{}?type={}&page={}&limit={}", call.origin, call.path, type, number,
                           page.size);
    };
    // The missing neighbour is written differently on the two sides: prevPage is text and becomes
    // empty, while nextPage is a number and becomes 0. The pagingCounter is the position of the
    // page's first entry counted from 1, so an offset of 7 gives 8.
    return json::Object{
        {"myPotWinings", call.store.Winnings(call.User().id, type, page)},
        {"myPotWiningsCount", count},
        {"limit", page.size},
        {"page", page.number},
        {"totalPages", pages},
        {"pagingCounter", page.Offset() + 1},
        {"hasPrevPage", page.number > 1},
        {"hasNextPage", page.number < pages},
        {"prevPage", page.number > 1 ? std::to_string(page.number - 1) : ""},
        {"nextPage", page.number < pages ? page.number + 1 : 0},
        {"previousUrl", link(page.number - 1)},
        {"nextUrl", link(page.number + 1)},
    };
}

json::Value ListWinnings(Call& call) {
    const std::string type = call.query.Text("type");
    // Only these three words get through to the store query and into the page links.
    Fields::Check(type == "vrd" || type == "nonvrd" || type == "battle", "type");
    return WinningsPage(call, type);
}

json::Value ListStadiumWinnings(Call& call) {
    return WinningsPage(call, "nonvrd");
}

}  // namespace

Routes PotRoutes() {
    return {
        {"GET", "v1/user/getpots", ListPots},
        {"POST", "v1/user/pot", GetPot},
        {"POST", "v2/pots/*/pay/entryfee", BuyPass},
        {"POST", "v1/user/activationPaidCode", CheckPass},
        {"POST", "v1/user/activationcode", HandOutCode},
        {"POST", "v1/user/couponcode", ApplyCode},
        {"GET", "v1/user/check/myteam/*", CheckTeam},
        {"GET", "v1/user/home", GetHomeSummary},
        {"GET", "v2/users/*/pots/*/details", GetHistory},
        {"GET", "v1/user/potwinnings", ListWinnings},
        {"GET", "v2/nonvrd/user/oneVsone/potWinnings", ListStadiumWinnings},
    };
}

}  // namespace server
