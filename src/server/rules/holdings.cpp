/*
 * Changes an account in place: money, cards, experience, timed claims and mail. Cards arrive
 * through Grant or OpenBag, which draw from a pool of the rulebook's cards with TakeDrawn and book
 * the result in GrantCard. Balances and spare copies both grow through Credit, which keeps them in
 * range, while Debit refuses before it touches the balance.
 */
#include "server/rules/holdings.h"

#include <algorithm>
#include <numeric>

namespace server {
namespace {

constexpr std::int64_t kMaxBalance = 2'000'000'000;
constexpr std::size_t kInboxSize = 30;
constexpr int kCopiesPerCard = 4;  ///< About so many of a bag's copies go to one card.
constexpr int kMaxCardsPerGrade = 3;

// Needs a pool that is not empty. The drawn card leaves the pool, so further draws from it give
// different cards; only the pointer is erased, and the returned card stays in the rulebook.
const MasterCard& TakeDrawn(std::vector<const MasterCard*>& pool, engine::RandomGenerator& random) {
    std::vector<int> weights;
    for (const MasterCard* card : pool) weights.push_back(card->drop_weight);
    const auto drawn = pool.begin() + DrawWeighted(weights, random);
    const MasterCard& card = **drawn;
    pool.erase(drawn);
    return card;
}

}  // namespace

void Credit(int& balance, int amount) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 1,999,999,990 plus
    // 20 gives 2,000,000,000. A negative amount stops at 0.
    balance =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, kMaxBalance));
}

void Debit(int& balance, int amount, std::string_view shortMessage) {
    // A negative amount would pass the next check and then raise the balance.
    Require(amount >= 0, "That amount is not valid.");
    Require(amount <= balance, shortMessage);
    balance -= amount;
}

void Pay(Account& account, Reward price) {
    if (price.kind == RewardKind::Gems) {
        Debit(account.gems, price.amount, "You don't have enough gems.");
    } else {
        Debit(account.coins, price.amount, "You don't have enough coins.");
    }
}

CardGrant GrantCard(Account& account, const MasterCard& card, int copies) {
    OwnedCard& owned = account.cards[card.unique_id];
    // Five copies of a new free card set its level and leave four spare. A tradeable card keeps
    // its level, so all five are spare.
    const bool isNew = !card.vrd && owned.level == 0;
    if (isNew) owned.level = card.cur_level;
    Credit(owned.spareCopies, isNew ? copies - 1 : copies);
    return {&card, copies, isNew};
}

std::optional<CardGrant> Grant(Account& account, Reward reward, const Rulebook& rules,
                               engine::RandomGenerator& random, const MasterCard* card) {
    if (reward.IsCard()) {
        auto pool = rules.CardsOf(false, reward.Grade());
        return GrantCard(account, card ? *card : TakeDrawn(pool, random), reward.amount);
    }
    Credit(reward.kind == RewardKind::Coins  ? account.coins
           : reward.kind == RewardKind::Gems ? account.gems
                                             : account.powerUps,
           reward.amount);
    return std::nullopt;
}

std::vector<CardGrant> OpenBag(Account& account, const PerGrade& copies, bool tradeable,
                               const Rulebook& rules, engine::RandomGenerator& random) {
    std::vector<CardGrant> grants;
    for (int grade = 0; grade < kGrades; ++grade) {
        auto pool = rules.CardsOf(tradeable, grade);
        int left = copies[grade];
        // Rounds up to stacks of about four: 10 copies make three stacks, of 3, 3 and 4, as each
        // share is taken from what is left. No copies make no stack.
        int stacks = std::min({(left + kCopiesPerCard - 1) / kCopiesPerCard, kMaxCardsPerGrade,
                               static_cast<int>(pool.size())});
        for (; stacks > 0; --stacks) {
            const int share = left / stacks;
            grants.push_back(GrantCard(account, TakeDrawn(pool, random), share));
            left -= share;
        }
    }
    return grants;
}

int DrawWeighted(std::span<const int> weights, engine::RandomGenerator& random) {
    int draw = random.Range(0, std::reduce(weights.begin(), weights.end()));
    for (int index = 0; index < std::ssize(weights); ++index) {
        // With weights 3, 0, 2, a draw of 3 falls to 0, stays at 0 and then drops to -2, which
        // picks index 2. An entry of weight 0 is never picked here.
        if ((draw -= weights[index]) < 0) return index;
    }
    return 0;
}

std::string OwnedCardId(const Account& account, std::string_view catalogueId) {
    return account.id + "c" + std::string(catalogueId);
}

const MasterCard& RequireOwnedCard(const Account& account, std::string_view ownedId, bool tradeable,
                                   const Rulebook& rules) {
    for (const auto& [code, owned] : account.cards) {
        const MasterCard& card = rules.Card(code);
        // Level 0 means that the account holds only spare copies, which is not owning the card.
        if (owned.level > 0 && card.vrd == tradeable && OwnedCardId(account, card.id) == ownedId) {
            return card;
        }
    }
    throw Refusal("You don't own this card.");
}

bool IsPlayable(const std::vector<std::string>& team, const Rulebook& rules) {
    return team.size() >= 2 && !rules.Card(team.front()).IsBowler();
}

void AddExperience(Account& account, int xp, const Rulebook& rules) {
    account.xp += xp;
    // One gain may cross several levels, and what remains counts towards the next.
    while (account.xp >= rules.XpToLeave(account.level)) {
        account.xp -= rules.XpToLeave(account.level);
        ++account.level;
        ++account.levelUpBags;
    }
}

MissionDay& MissionsOf(Account& account, DateTime now) {
    if (account.missions.day != DayOf(now)) account.missions = {.day = DayOf(now)};
    return account.missions;
}

void BringBackTimedClaims(Account& account, DateTime now, const Economy& economy) {
    const auto bringBack = [&](DateTime& next, int periodHours) {
        // Only ever moves a claim nearer: with a period of 4 hours, one 9 hours off becomes 4, and
        // one 1 hour off stays.
        next = std::min(next, now.AddHours(periodHours));
    };
    bringBack(account.nextSpin, economy.spinEveryHours);
    bringBack(account.nextOffer, economy.shop.offerEveryHours);
    bringBack(account.nextFreePack, economy.freePack.everyHours);
}

void Notify(Account& account, std::string title, std::string message, DateTime now) {
    // The newest goes first, so the one dropped from the end is the oldest.
    account.inbox.insert(account.inbox.begin(),
                         {account.NewId(), std::move(title), std::move(message), now});
    if (account.inbox.size() > kInboxSize) account.inbox.pop_back();
}

}  // namespace server
