#pragma once

#include <array>
#include <filesystem>

#include "server/prelude.h"
#include "server/rules/cup_progress.h"

namespace server {

/// Rookie, Rare, Epic and Legend are grades 0 to 3.
inline constexpr int kGrades = 4;
inline constexpr std::array<std::string_view, kGrades> kGradeNames{"ROOKIE", "RARE", "EPIC",
                                                                   "LEGEND"};
using PerGrade = std::array<int, kGrades>;

/// What the server reads of a cricketer in cards.json.
struct MasterCard {
    std::string unique_id, id, name, jersey, country, battingstyle;
    bool vrd = false;  ///< Of the tradeable economy.
    int card_grade = 0;
    int cur_level = 1;  ///< The level at which a new card starts.
    int drop_weight = 0;
    int bowlingskill = 0;
    int char_type = 0;
    json::Value record;  ///< The whole entry.

    bool IsBowler() const { return bowlingskill > 0; }

    REFLECT(MasterCard, unique_id, id, name, jersey, country, battingstyle, vrd, card_grade,
            cur_level, drop_weight, bowlingskill, char_type);
};

enum class RewardKind { Coins, Gems, PowerUp, RookieCard, RareCard, EpicCard, LegendCard };

struct Reward {
    RewardKind kind = RewardKind::Coins;
    int amount = 0;

    bool IsCard() const { return kind >= RewardKind::RookieCard; }
    int Grade() const { return static_cast<int>(kind) - static_cast<int>(RewardKind::RookieCard); }

    REFLECT(Reward, kind, amount);
};

struct Prize {
    int from = 0;
    int to = 0;  ///< 0 for the single rank `from`.
    int coins = 0;

    REFLECT(Prize, from, to, coins);
};

enum class PotKind { Stadium, Practice, Tournament, Battle, PrivateBattle };

struct PotRules {
    std::string key, picture;
    PotKind kind = PotKind::Stadium;
    int overs = 1;
    int fee = 0;  ///< Coins a stadium match, dollars a battle, dollars for a tournament's pass.
    /// The most that a private battle's host may choose; of overs, also a practice match's player.
    int maxFee = 0, maxOvers = 0;
    int serviceFee = 0;  ///< Percent of a battle's stakes that the house keeps.
    PerGrade bagOdds{};  ///< Weights of the kit bags that a stadium win gives.

    // Tournaments.
    int periodHours = 0;
    int passes = 0;
    int matchLimit = 0;
    int bestOf = 0;
    std::string entryCode;
    bool codeIsPublic = false;
    std::string winBag;
    std::vector<Prize> prizes;  ///< In points.

    json::Value record;  ///< Goes to the client as it is.

    std::string Name() const { return record["name"].ToText(); }
    bool IsBattle() const { return kind == PotKind::Battle || kind == PotKind::PrivateBattle; }
    bool UsesTradeableCards() const { return kind == PotKind::Tournament || IsBattle(); }

    REFLECT(PotRules, key, picture, kind, overs, fee, maxFee, maxOvers, serviceFee, bagOdds,
            periodHours, passes, matchLimit, bestOf, entryCode, codeIsPublic, winBag, prizes,
            record);
};

struct BagRules {
    std::string id, name;
    std::string art;  ///< Names the client's pictures of the bag.
    PerGrade cards{};
    int unlockSeconds = 0, unlockGems = 0;

    REFLECT(BagRules, id, name, art, cards, unlockSeconds, unlockGems);
};

struct ShopItem {
    std::string id, name;
    Reward reward, price;

    REFLECT(ShopItem, id, name, reward, price);
};

struct Season {
    int hours = 0;
    std::vector<Prize> prizes;  ///< In gems.

    REFLECT(Season, hours, prizes);
};

/// economy.json.
struct Economy {
    struct Newcomer {
        int coins = 0, gems = 0, powerUps = 0, avatars = 0;
        std::vector<std::string> flags, team;
        REFLECT(Newcomer, coins, gems, powerUps, avatars, flags, team);
    };
    /// What an account gets with its e-mail address.
    struct Member {
        int points = 0;
        std::vector<std::string> team, reserves;
        std::string welcomeBag;
        REFLECT(Member, points, team, reserves, welcomeBag);
    };
    struct FreePack {
        int everyHours = 0, coins = 0, gems = 0;
        PerGrade cards{};
        REFLECT(FreePack, everyHours, coins, gems, cards);
    };
    struct SpinSlot {
        int weight = 0;
        Reward reward;
        REFLECT(SpinSlot, weight, reward);
    };
    struct Mission {
        std::string id, task, text;
        int target = 0;
        Reward reward;
        REFLECT(Mission, id, task, text, target, reward);
    };
    struct Shop {
        int offerEveryHours = 0;
        std::vector<ShopItem> offers, cards, coins, gems;
        REFLECT(Shop, offerEveryHours, offers, cards, coins, gems);
    };

    Newcomer newcomer;
    Member member;
    std::array<BagRules, kGrades> slotBags;
    std::vector<BagRules> tradeableBags;
    BagRules levelUpBag;
    FreePack freePack;
    std::vector<Reward> dailyRewards;
    int spinEveryHours = 0;
    std::vector<SpinSlot> spinSlots;
    std::vector<Mission> missions;
    Shop shop;
    Season stadiumSeason, worldCupSeason;
    std::array<int, 4> worldCupPlaceMultiples{};  ///< Season points, as multiples of the fee.
    /// The player's own matches that each place of a World Cup takes: the group's, then a
    /// semi-final, then the final. Fourth is also where a run that was given up ends.
    std::array<int, 4> worldCupPlaceMatches{};
    int interestSlots = 0;

    REFLECT(Economy, newcomer, member, slotBags, tradeableBags, levelUpBag, freePack, dailyRewards,
            spinEveryHours, spinSlots, missions, shop, stadiumSeason, worldCupSeason,
            worldCupPlaceMultiples, worldCupPlaceMatches, interestSlots);
};

/// What the server reads of config.json.
struct Tables {
    struct Upgrades {
        std::vector<int> cardsForNextLevelUpgrade, coinsForNextLevelUpgrade;
        REFLECT(Upgrades, cardsForNextLevelUpgrade, coinsForNextLevelUpgrade);
    };
    struct Levels {
        std::vector<int> levelUpXps;
        REFLECT(Levels, levelUpXps);
    };
    struct Points {
        int ones = 0, fours = 0, six = 0, wicket = 0, victory = 0, dlVictory = 0;
        REFLECT(Points, ones, fours, six, wicket, victory, dlVictory);
    };
    struct Rating {
        int mmr_default = 0, mmr_win = 0, mmr_lose = 0, xp_win = 0, xp_lose = 0;
        REFLECT(Rating, mmr_default, mmr_win, mmr_lose, xp_win, xp_lose);
    };
    struct League {
        std::string _id, title, type;
        int wickets = 0, entryFee = 0, simFee = 0, restartFee = 0;
        int firstPrice = 0, secondPrice = 0, thirdPrice = 0;
        REFLECT(League, _id, title, type, wickets, entryFee, simFee, restartFee, firstPrice,
                secondPrice, thirdPrice);
    };

    std::map<std::string, Upgrades> playerCardUpgradeData, nonVrdplayerCardUpgradeData;
    Levels levelUpConfig;
    Points tournamentPoints;
    Rating xp_mmr_config;
    std::vector<League> cricketLeagues;
    std::vector<std::string> randomName;

    REFLECT(Tables, playerCardUpgradeData, nonVrdplayerCardUpgradeData, levelUpConfig,
            tournamentPoints, xp_mmr_config, cricketLeagues, randomName);
};

/// equipment.json: the cards that every member owns besides cricketers, as the client reads them.
struct Equipment {
    json::Array bats, shots, fielding;

    REFLECT(Equipment, bats, shots, fielding);
};

/// The game data of content/data. Never changes once loaded.
struct Rulebook {
    struct UpgradeCost {
        int copies = 0, price = 0;
    };

    std::vector<MasterCard> cards;
    std::vector<PotRules> pots;
    Economy economy;
    Tables tables;
    Equipment equipment;
    json::Value outcomes;
    json::Value configuration;  ///< The whole answer of the configuration request.
    CupFixtures cupFixtures;    ///< Empty without the game's World Cup resource.

    /// Throws engine::DamagedContent, naming what is missing or does not fit together.
    static Rulebook Load(const std::filesystem::path& folder);

    /// Throws for a code that is not in the catalogue.
    const MasterCard& Card(std::string_view code) const;
    std::vector<const MasterCard*> CardsOf(bool tradeable, int grade) const;
    const BagRules& TradeableBag(std::string_view id) const;

    /// None at the highest level.
    std::optional<UpgradeCost> NextUpgrade(const MasterCard& card, int level) const;

    /// The experience that takes a player from `level` to the next.
    int XpToLeave(int level) const;
};

}  // namespace server
