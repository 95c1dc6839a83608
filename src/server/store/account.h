#pragma once

#include <map>

#include "server/prelude.h"

namespace server {

struct OwnedCard {
    int level = 0;  ///< 0 while only spare copies of a tradeable card are held.
    int spareCopies = 0;

    REFLECT(OwnedCard, level, spareCopies);
};

/// A player's matches in one economy.
struct Career {
    int matches = 0, wins = 0, runs = 0, sixes = 0, fours = 0, wickets = 0;
    int streak = 0, highestStreak = 0, bestScore = 0;

    REFLECT(Career, matches, wins, runs, sixes, fours, wickets, streak, highestStreak, bestScore);
};

struct BagSlot {
    std::string id;
    int grade = 0;
    std::optional<DateTime> unlocksAt;  ///< None until the timer is started.

    REFLECT(BagSlot, id, grade, unlocksAt);
};

struct Notification {
    std::string id, title, message;
    DateTime createdAt;
    bool read = false;

    REFLECT(Notification, id, title, message, createdAt, read);
};

struct MissionDay {
    int day = 0;
    std::map<std::string, int> progress;  ///< By task.
    std::vector<std::string> claimed;

    REFLECT(MissionDay, day, progress, claimed);
};

/// Everything about one player that is read and written together.
struct Account {
    std::string id;
    std::string email;       ///< Empty for a guest.
    std::string deviceHash;  ///< A guest's credential; dropped when an address is attached.
    /// Hashes of the devices that proved the address with a code last, the newest last: their
    /// code requests come before strangers'. Not a credential.
    std::vector<std::string> codeDevices;
    std::string tokenHash;  ///< Of the one token that is valid.
    DateTime createdAt;

    std::string nickName, flagId;
    int avatar = 0;
    std::optional<DateTime> renamedAt;
    std::string latitude, longitude;
    bool interested = false;
    json::Value clientState = json::Object{};  ///< Kept for the client; never trusted.

    int coins = 0, gems = 0, powerUps = 0;
    int points = 0;  ///< The tradeable economy's play money.
    int level = 1, xp = 0, rating = 0, coinsWon = 0;
    Career stadiumCareer, tradeableCareer;

    std::map<std::string, OwnedCard> cards;  ///< Of both economies, by the master card's code.
    std::vector<std::string> freeTeam, tradeableTeam;  ///< Codes; the batsman first.
    std::string teamBat;

    std::vector<BagSlot> bagSlots;
    std::vector<std::string> unopenedBags;  ///< Tradeable ones.
    int levelUpBags = 0;

    DateTime nextFreePack, nextSpin, nextOffer;
    std::vector<int> rewardDays;  ///< The days of the current run whose reward was claimed.
    MissionDay missions;
    std::vector<Notification> inbox;  ///< Newest first.
    std::string cupRunId;
    int idsIssued = 0;

    bool IsGuest() const { return email.empty(); }

    /// An id for something of this account's own.
    std::string NewId() { return id + "n" + std::to_string(++idsIssued); }

    REFLECT(Account, id, email, deviceHash, codeDevices, tokenHash, createdAt, nickName, flagId,
            avatar, renamedAt, latitude, longitude, interested, clientState, coins, gems, powerUps,
            points, level, xp, rating, coinsWon, stadiumCareer, tradeableCareer, cards, freeTeam,
            tradeableTeam, teamBat, bagSlots, unopenedBags, levelUpBags, nextFreePack, nextSpin,
            nextOffer, rewardDays, missions, inbox, cupRunId, idsIssued);
};

}  // namespace server
