/*
 * Turns accounts, cards, pots and rewards into the JSON that the client reads, giving one value
 * under several keys where the client looks for it more than once. Small builders feed larger
 * ones: CardView makes one card, TeamView and CollectionView gather them, and UserView joins these
 * with the wallet, bats and career totals. PotView starts from the pot's own record and lays live
 * fields over it, then adds a block for tournaments, for passes and for battles. The lookup tables
 * at the top are indexed by enum value, so their rows must stay in the order of the enums.
 * ClaimReward alone takes a mutable call, since it books the reward before it describes it.
 */
#include "server/api/views.h"

#include "protocol/lobbies.h"
#include "server/api/boards.h"
#include "server/api/games.h"

namespace server {
namespace {

constexpr int kPlayerCardType = 1;
// Added to a card's grade to give its category: grade 0 is sent as 3, grade 2 as 5.
constexpr int kRookieCategory = 3;
// Sets battleEndTime by counting from the pot's start; the pot's own end plays no part in it.
constexpr int kBattleWindowDays = 2;

// Each name is both the key read from the card's record and the key sent in skillProps, so a
// changed spelling alters both sides.
constexpr std::string_view kSkills[] = {
    "bt_perf_slow",  "bt_perf_spin",  "bt_perf_med",  "bt_perf_fast",  "bt_perf_swing",
    "bow_tech_spin", "bow_tech_slow", "bow_tech_med", "bow_tech_fast", "bow_tech_swing"};

// The unique name doubles as the `_id` that RewardView sends. The picture is a name under
// "rewards/", and the four card rewards share one.
struct RewardNames {
    std::string_view name, uniqueName, picture;
};

/// By RewardKind.
constexpr RewardNames kRewardNames[] = {
    {"Coins", "VEKCOINS", "coins"},         {"Gems", "VEKGEMS", "gems"},
    {"2X Power", "2XPOWER", "power"},       {"Rookie Card", "ROOKIEPLAYER", "card"},
    {"Rare Card", "RAREPLAYER", "card"},    {"Epic Card", "EPICPLAYER", "card"},
    {"Legend Card", "LEGENDPLAYER", "card"}};

struct PotNames {
    std::string_view group, category;
};

/// By PotKind. The 1-vs-1 lobby shows only pots whose group is in lower case.
constexpr PotNames kPotNames[] = {{"NONVRD", "BATTLE"},
                                  {"NONVRD", "PRACTICE"},
                                  {"VRD", "VRD"},
                                  {"vrd", "BATTLE"},
                                  {"vrd", "BATTLE"}};

// Sets the members one by one on top of what is there, so the order of several merges matters
// wherever they share a key.
void Merge(json::Value& into, const json::Object& members) {
    for (const auto& [key, value] : members) into.Set(key, value);
}

// Covers the stadium career alone. Losses are not stored but derived, so whatever is not a win
// counts as one: 10 matches with 6 wins give 4 losses.
json::Value StadiumStatsView(const Account& user) {
    const Career& career = user.stadiumCareer;
    return json::Object{
        {"_id", user.id},
        {"totalMatches", career.matches},
        {"totalRuns", career.runs},
        {"totalSixes", career.sixes},
        {"totalFours", career.fours},
        {"totalWickets", career.wickets},
        {"wins", career.wins},
        {"totalWins", career.wins},
        {"totalLoses", career.matches - career.wins},
        {"currentStreak", career.streak},
        {"highestStreak", career.highestStreak},
        {"bestScore", career.bestScore},
        {"xps", user.xp},
        {"level", user.level},
        {"mmr", user.rating},
        {"levelUpKitbag", user.levelUpBags > 0},
    };
}

// Keys without a prefix join both careers, by sum or, for the best score, by the larger of the
// two; the two streaks are the exception and come from the free career alone. Keys with "vrd_"
// hold the tradeable career by itself.
json::Object CareerTotals(const Account& user) {
    const Career& free = user.stadiumCareer;
    const Career& tradeable = user.tradeableCareer;
    // The sum is also the divisor of the win percentage, so an account without matches is given 0
    // instead of a division by zero. Starting from 100.0f keeps the fraction: 3 wins in 8 matches
    // give 37.5.
    const int matches = free.matches + tradeable.matches;
    const int wins = free.wins + tradeable.wins;
    return {
        {"totalMatches", matches},
        {"totalWins", wins},
        {"win_percentage", matches == 0 ? 0.0f : 100.0f * wins / matches},
        {"totalCoinsEarned", user.coinsWon},
        {"highestStreak", free.highestStreak},
        {"currentStreak", free.streak},
        {"bestScore", std::max(free.bestScore, tradeable.bestScore)},
        {"totalRuns", free.runs + tradeable.runs},
        {"totalSixes", free.sixes + tradeable.sixes},
        {"totalFours", free.fours + tradeable.fours},
        {"totalWickets", free.wickets + tradeable.wickets},
        {"vrd_matches", tradeable.matches},
        {"vrd_wins", tradeable.wins},
        {"vrd_highestStreak", tradeable.highestStreak},
        {"vrd_currentStreak", tradeable.streak},
        {"vrd_bestScore", tradeable.bestScore},
        {"vrd_totalRuns", tradeable.runs},
        {"vrd_totalSixes", tradeable.sixes},
        {"vrd_totalFours", tradeable.fours},
        {"vrd_totalWickets", tradeable.wickets},
    };
}

json::Object TournamentFields(const Call& call, const Pot& pot) {
    const PotRules& rules = *pot.rules;
    // Having an entry and its number are two different facts: an entry that holds 0 still sets
    // is_user_coupon where the pot needs one, while totalMatchConnected reads 0 with or without
    // it.
    const std::optional<int> begun = call.store.FindEntry(pot.id, call.User().id);
    const Standing standing = StandingOn(call, pot.id);
    // A separate test from the is_completed of PotView, which compares the time with the pot's end
    // directly.
    const bool over = HasPaid(pot.end, call.now);
    const int needsCode = !rules.entryCode.empty();
    return {
        {"pots_price_range", json::ToValue(rules.prizes)},
        {"total_no_of_participant", call.store.CountEntries(pot.id)},
        {"is_leaderboard_pot", 1},
        {"is_ut_pot", 0},  // Prizes go by rank: no match pays points by the run.
        {"is_kitbag_pot", int{!rules.winBag.empty()}},
        {"mmr_points", standing.rating},
        {"user_total_points", standing.points},
        {"totalMatchConnected", begun.value_or(0)},
        {"matchLimit", int{rules.matchLimit > 0}},
        {"matchLimitCount", rules.matchLimit},
        {"bestOfMatch", rules.bestOf},
        {"is_won_leaderboard", over},  // Prizes are settled before any request is answered.
        {"is_coupon", needsCode},
        {"is_manual_coupon", needsCode},
        {"is_user_coupon", int{pot.NeedsEntry() && begun}},
    };
}

// Merged after TournamentFields, with which it shares is_coupon. The loot window opens one period
// before the pot starts and lasts until the pot ends: with a period of 24 hours, a pot that starts
// on Tuesday at noon opens on Monday at noon.
json::Object PassFields(const Call& call, const Pot& pot) {
    const int passes = pot.rules->passes;
    return {
        {"isPaid", true},
        {"is_coupon", 1},  // The pass is the entry code, bought instead of typed.
        {"isCouponPaid", 1},
        {"buyCouponPass", call.store.FindEntry(pot.id, call.User().id).has_value()},
        {"passImage", call.Picture("pots/" + pot.rules->picture)},
        {"lootStartTime", pot.start.AddHours(-pot.rules->periodHours).ToString()},
        {"lootEndTime", pot.end.ToString()},
        {"attributes", json::Object{{"availableSlot", PassesLeft(call.store, pot)},
                                    {"maxSlot", passes},
                                    {"maxLbLimit", passes}}},
    };
}

// The winner's share is worked out in points and then divided as a double, so a reward that is not
// a whole number of dollars keeps its fraction. The entry fee doubles as the lower bound of the
// private range.
json::Object BattleFields(const Pot& pot) {
    const PotRules& rules = *pot.rules;
    return {
        {"roomType", rules.kind == PotKind::PrivateBattle ? protocol::kPrivateRoomType : "PUBLIC"},
        {"isRoomEnabled", true},
        {"battleStartTime", pot.start.ToString()},
        {"battleEndTime", pot.start.AddDays(kBattleWindowDays).ToString()},
        {"serviceFee", rules.serviceFee},
        {"rewardAmount",
         WinnersShare(rules, rules.fee * kPointsPerDollar) / double{kPointsPerDollar}},
        {"privateRanges", json::Object{{"minAmount", rules.fee},
                                       {"maxAmount", rules.maxFee},
                                       {"minOver", 1},
                                       {"maxOver", rules.maxOvers},
                                       {"privateIADAmount", 1}}},
    };
}

}  // namespace

json::Value WalletView(const Account& account) {
    return json::Object{{"coins", account.coins}, {"gems", account.gems}};
}

json::Value UpgradeCounterView(const Call& call, const MasterCard& card, const OwnedCard& owned) {
    // The client divides by the need, so a card at the top keeps showing its last step.
    auto cost = call.rules.NextUpgrade(card, owned.level);
    // At the top level there is no next step, so the one that led there is asked for: if 10 is the
    // top, the need shown is that of going from 9 to 10. If that is missing too, the need is sent
    // as 1, not 0.
    if (!cost) cost = call.rules.NextUpgrade(card, owned.level - 1);
    return json::Object{{"user_owned", owned.spareCopies},
                        {"total_needed", cost ? cost->copies : 1}};
}

json::Value CardView(const Call& call, const Account& owner, const MasterCard& card) {
    // The owner must already have an entry for this card, and its grade must have a name in
    // kGradeNames. An entry at level 0 is accepted here; CollectionView filters those out itself.
    const OwnedCard& owned = owner.cards.at(card.unique_id);
    // Built from the card's `id`, while cardId and the picture use its `unique_id`; the two are
    // not interchangeable.
    const std::string id = OwnedCardId(owner, card.id);
    const std::string_view grade = kGradeNames.at(card.card_grade);
    json::Value skills;
    // The skills come from the master card's record, not from the owned level, so copies at
    // different levels show the same values.
    for (const std::string_view skill : kSkills) skills.Set(skill, card.record[skill]);
    return json::Object{
        {"_id", id},
        {"orva_id", id},
        {"name", card.name},
        {"asset_url", call.Picture("cards/" + card.unique_id)},
        {"cardType", kPlayerCardType},
        {"cardId", card.unique_id},
        {"category", kRookieCategory + card.card_grade},
        {"level", owned.level},
        {"playerType", grade},
        {"playerRole", card.IsBowler() ? "bowler" : "batsman"},
        {"playerGender", card.char_type == 0 ? "Male" : "Female"},
        {"playerDominantHand", card.battingstyle},
        {"upgradable_cards", UpgradeCounterView(call, card, owned)},
        {"cardProperties", json::Object{{"currentLevel", owned.level},
                                        {"currentCardsForNextLevel", owned.spareCopies},
                                        {"jersey", card.jersey},
                                        {"category", grade},
                                        {"nationality", card.country}}},
        {"skillProps", std::move(skills)},
    };
}

// Keeps the order of the team's codes. Each code must be among this owner's cards, as CardView
// looks it up there; the owner need not be the caller.
json::Array TeamView(const Call& call, const Account& owner, const std::vector<std::string>& team) {
    json::Array cards;
    for (const std::string& code : team)
        cards.push_back(CardView(call, owner, call.rules.Card(code)));
    return cards;
}

json::Array CollectionView(const Call& call, bool tradeable) {
    json::Array cards;
    for (const auto& [code, owned] : call.User().cards) {
        const MasterCard& card = call.rules.Card(code);
        // An entry can exist at level 0, and does not count as owned. UserView takes its
        // card_count from what passes here.
        if (owned.level > 0 && card.vrd == tradeable) {
            cards.push_back(CardView(call, call.User(), card));
        }
    }
    return cards;
}

json::Array EquipmentView(const Call& call, const json::Array& entries) {
    if (call.User().IsGuest()) return {};
    // Works on a copy, because the entries belong to the rules and the ids written below are the
    // caller's own.
    json::Array cards = entries;
    for (json::Value& card : cards) {
        card.Set("orva_id", OwnedCardId(call.User(), card["cardId"].ToText()));
        card.Set("asset_url", call.Picture(card["picture"].ToText()));
    }
    return cards;
}

json::Value TeamBatView(const Call& call) {
    // A guest gets an empty list from EquipmentView, so the loop does not run and the empty bat
    // below is the answer.
    for (json::Value& bat : EquipmentView(call, call.rules.equipment.bats)) {
        // The list is a temporary that lives as long as the loop, so the bat can be moved out of
        // it.
        if (bat["cardId"].ToText() == call.User().teamBat) return std::move(bat);
    }
    return json::Object{{"orva_id", ""}, {"cardProperties", json::Object{}}};
}

json::Value UserView(const Call& call) {
    const Account& user = call.User();
    // Cards and bats are built before the view because their counts go into it; the lists
    // themselves are moved in afterwards, once their sizes have been read.
    json::Array tradeableCards = CollectionView(call, true);
    json::Array bats = EquipmentView(call, call.rules.equipment.bats);
    json::Value view = json::Object{
        {"_id", user.id},
        {"usertype", user.IsGuest() ? "guest" : "email"},
        {"email", user.email},
        {"nickName", user.nickName},
        {"userNameUpdatedAt", user.renamedAt ? user.renamedAt->ToString() : ""},
        {"flagId", user.flagId},
        {"selectedAvatarProfilePic", user.avatar},
        {"startingHelmet", "0"},
        {"startingBat", "0"},
        {"nonVrdWallet", WalletView(user)},
        {"nonvrd_coins", user.coins},
        {"UTcoins", user.points},
        {"nonVrd2xPowerup", user.powerUps},
        {"nonVrdMmr", user.rating},
        {"nonVrdStats", StadiumStatsView(user)},
        {"nvrd_level", user.level},
        {"current_nvrd_xps", user.xp},
        {"vrd_level", user.level},
        {"current_vrd_xps", user.xp},
        {"level_up_kitbag", user.levelUpBags > 0},
        {"nonVrdTeam", TeamView(call, user, user.freeTeam)},
        {"vrd_myTeamData", TeamView(call, user, user.tradeableTeam)},
        {"vrd_myTeamBatData", TeamBatView(call)},
        {"card_count", tradeableCards.size()},
        {"bat_count", bats.size()},
    };
    view.Set("vrd_allCardsData", std::move(tradeableCards));
    view.Set("vrd_allBatsData", std::move(bats));
    Merge(view, CareerTotals(user));
    Merge(view, user.clientState.AsObject());
    return view;
}

json::Value PotView(const Call& call, const Pot& pot) {
    const PotRules& rules = *pot.rules;
    // The kind is used as a bare index, so a new PotKind needs its row in kPotNames at the same
    // position.
    const PotNames& names = kPotNames[static_cast<int>(rules.kind)];
    json::Value view = rules.record;
    // Merged over a copy of the record, which leaves the rules untouched. The start belongs to the
    // pot and the end does not: at the exact start is_upcoming is 0, and at the exact end
    // is_completed is 1.
    Merge(view, {
                    {"_id", pot.id},
                    {"tournamentGroupType", names.group},
                    {"tournament_category", names.category},
                    {"start_date_time", pot.start.ToString()},
                    {"end_date_time", pot.end.ToString()},
                    {"is_upcoming", int{call.now < pot.start}},
                    {"is_ongoing", int{pot.IsRunning(call.now)}},
                    {"is_completed", int{call.now >= pot.end}},
                    {"overs", rules.overs},
                    {"paidAmount", rules.fee},
                    {"image", call.Picture("pots/" + rules.picture)},
                    {"backgroundImage", call.Picture("pots/" + rules.picture)},
                });
    // A record that brings its own matrix keeps it; the common outcomes only fill the gap.
    if (!view.Contains("pot_output_matrix_data")) {
        view.Set("pot_output_matrix_data", call.rules.outcomes);
    }
    // The three tests are independent, so one pot may take several blocks. Passes come after the
    // tournament so that their is_coupon of 1 is the one set last.
    if (rules.kind == PotKind::Tournament) Merge(view, TournamentFields(call, pot));
    if (pot.SellsPasses()) Merge(view, PassFields(call, pot));
    if (rules.IsBattle()) Merge(view, BattleFields(pot));
    return view;
}

json::Value RewardView(RewardKind kind) {
    const RewardNames& names = kRewardNames[static_cast<int>(kind)];
    return json::Object{
        {"_id", names.uniqueName}, {"name", names.name}, {"uniqueName", names.uniqueName}};
}

std::string RewardPicture(const Call& call, RewardKind kind) {
    // The picture is a string_view, which cannot be appended to a literal with +, hence the
    // std::string around it.
    return call.Picture("rewards/" + std::string(kRewardNames[static_cast<int>(kind)].picture));
}

json::Value ClaimReward(Call& call, Reward reward, const MasterCard* card) {
    json::Value answer = json::Object{{"status", true}};
    // Books the reward on the caller's account. Only a result that holds a card adds cardDetails;
    // otherwise the answer is the status alone.
    if (const auto grant = Grant(call.User(), reward, call.rules, call.random, card)) {
        const std::string& code = grant->card->unique_id;
        // The level is read from the account after the grant, so it is the level that the claim
        // has led to, and a new card already has its entry.
        answer.Set("cardDetails", json::Object{{"isNewCard", grant->isNew},
                                               {"cardId", code},
                                               {"cardLevel", call.User().cards.at(code).level},
                                               {"cardCount", grant->copies},
                                               {"asset_url", call.Picture("cards/" + code)}});
    }
    return answer;
}

}  // namespace server
