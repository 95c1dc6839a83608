#pragma once

#include <span>

#include "engine/core/random.h"
#include "server/rules/rulebook.h"
#include "server/store/account.h"

/// How an account gains and spends: balances, cards, experience and mail.
namespace server {

inline constexpr std::size_t kBagSlots = 4;
inline constexpr std::size_t kTeamBowlers = 3;

/// Stops at the most that the client's 32-bit fields can hold.
void Credit(int& balance, int amount);

/// Refuses with `shortMessage` if the balance does not cover it.
void Debit(int& balance, int amount, std::string_view shortMessage);

/// Takes coins or gems.
void Pay(Account& account, Reward price);

struct CardGrant {
    const MasterCard* card = nullptr;
    int copies = 0;
    bool isNew = false;
};

/// The first copy of a free card is the card itself. Tradeable cards are never found this way:
/// their copies only serve for upgrades.
CardGrant GrantCard(Account& account, const MasterCard& card, int copies);

/// Books a reward. For a card it draws one of the free economy, unless `card` names it.
std::optional<CardGrant> Grant(Account& account, Reward reward, const Rulebook& rules,
                               engine::RandomGenerator& random, const MasterCard* card = nullptr);

/// Grants so many copies of each grade, gathered on a few cards so that they add up to upgrades.
std::vector<CardGrant> OpenBag(Account& account, const PerGrade& copies, bool tradeable,
                               const Rulebook& rules, engine::RandomGenerator& random);

/// An index, drawn by weight.
int DrawWeighted(std::span<const int> weights, engine::RandomGenerator& random);

/// The id under which the client knows an account's copy of a card.
std::string OwnedCardId(const Account& account, std::string_view catalogueId);

/// Refuses unless the id names a card of that economy which the account owns.
const MasterCard& RequireOwnedCard(const Account& account, std::string_view ownedId, bool tradeable,
                                   const Rulebook& rules);

/// A batsman and at least one bowler.
bool IsPlayable(const std::vector<std::string>& team, const Rulebook& rules);

/// Each level gained brings a kit bag.
void AddExperience(Account& account, int xp, const Rulebook& rules);

/// Today's mission record; yesterday's is dropped.
MissionDay& MissionsOf(Account& account, DateTime now);

/// A timed claim (the wheel, the free offer, the free kit pack) is never further off than its own
/// period: one further off was set while the clock stood ahead of where it is now, and would
/// otherwise stay locked for as long as the clock had leapt. Kept by the first request that is
/// not refused.
void BringBackTimedClaims(Account& account, DateTime now, const Economy& economy);

void Notify(Account& account, std::string title, std::string message, DateTime now);

}  // namespace server
