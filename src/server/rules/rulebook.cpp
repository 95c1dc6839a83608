/*
 * Loads the game data into one Rulebook and answers lookups in it. ReadRules parses the files,
 * adds the card lists, versions, outcomes and bag descriptions to the configuration, and has
 * CheckConsistency test the whole before returning it. Load reports runtime errors on the way as
 * damaged content. Afterwards Card and TradeableBag throw for an unknown name, while NextUpgrade
 * returns none when there is no further step.
 */
#include "server/rules/rulebook.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/core/damaged_content.h"
#include "engine/core/files.h"

namespace server {
namespace {

constexpr std::size_t kSpinSlots = 8;

void Check(bool condition, std::string_view problem) {
    if (!condition) throw std::runtime_error(fmt::format("Game data: {}", problem));
}

/// "data/cards.json": the file as it is named below the content.
std::string ContentName(const std::filesystem::path& file) {
    return (file.parent_path().filename() / file.filename()).string();
}

json::Value ReadFile(const std::filesystem::path& file) {
    const auto text = engine::files::Read(file);
    if (!text) throw engine::DamagedContent(ContentName(file), "cannot read " + file.string());
    auto value = json::TryParse(*text);
    if (!value) throw engine::DamagedContent(ContentName(file), file.string() + " is not JSON");
    return std::move(*value);
}

/// Leniently, so that the files can name kinds.
template <typename T>
T Read(const json::Value& value) {
    return json::FromValue<T>(value, json::Reading::Lenient);
}

std::vector<PotRules> ReadPots(const json::Value& file) {
    auto pots = Read<std::vector<PotRules>>(file["pots"]);
    for (PotRules& pot : pots) {
        // A pot's own values win over the defaults. The typed fields have been read by now, so the
        // defaults reach only the record.
        for (const auto& [key, value] : file["defaults"].AsObject()) {
            if (!pot.record.Contains(key)) pot.record.Set(key, value);
        }
    }
    return pots;
}

// The level-up bag is listed as tradeable, between the tradeable bags and the slot bags.
// `totalCards` is the sum over the grades.
json::Value DescribeBags(const Economy& economy) {
    json::Array bags;
    const auto add = [&](const BagRules& bag, bool tradeable) {
        bags.push_back(json::Object{
            {"_id", bag.id},
            {"name", bag.name},
            {"kitId", bag.art},
            {"totalCards", std::reduce(bag.cards.begin(), bag.cards.end())},
            {"unlockTimeInSecs", bag.unlockSeconds},
            {"unlockNowGemCount", bag.unlockGems},
            {"vrd", tradeable ? 1 : 2},
            {"card_grade_split", json::ToValue(bag.cards)},
        });
    };
    for (const BagRules& bag : economy.tradeableBags) add(bag, true);
    add(economy.levelUpBag, true);
    for (const BagRules& bag : economy.slotBags) add(bag, false);
    return bags;
}

/// A mistake in the data stops the start, rather than some player's request much later.
void CheckConsistency(const Rulebook& rules) {
    const Economy& economy = rules.economy;
    for (const auto& codes :
         {economy.newcomer.team, economy.member.team, economy.member.reserves}) {
        // Called only for its exception: Card throws when no card has the code.
        for (const std::string& code : codes) rules.Card(code);
    }
    for (int grade = 0; grade < kGrades; ++grade) {
        for (const bool tradeable : {false, true}) {
            const auto cards = rules.CardsOf(tradeable, grade);
            const auto bowlers = std::ranges::count_if(cards, &MasterCard::IsBowler);
            // Passing this means at least two cards in the grade, so `cards[0]` below exists.
            Check(bowlers > 0 && bowlers < std::ssize(cards),
                  "every grade needs a batsman and a bowler in both economies");
            // Asks for the upgrade from the card's starting level, which is step 0, so both the
            // copies and the prices need at least one entry.
            Check(rules.NextUpgrade(*cards[0], cards[0]->cur_level).has_value(),
                  "every grade needs an upgrade table");
        }
    }
    rules.TradeableBag(economy.member.welcomeBag);
    for (const PotRules& pot : rules.pots) {
        // Pot::At takes 0 hours to mean always open and numbers editions by any other period.
        Check((pot.kind == PotKind::Tournament) == (pot.periodHours > 0),
              pot.key + ": tournaments, and only they, have periodHours");
        if (!pot.winBag.empty()) rules.TradeableBag(pot.winBag);
    }
    const std::vector<int>& steps = rules.tables.levelUpConfig.levelUpXps;
    // XpToLeave reads the last step, and AddExperience subtracts steps in a loop that would not
    // end if the last one were 0.
    Check(!steps.empty() && std::ranges::min(steps) > 0, "levelUpXps must be above 0");
    Check(economy.spinSlots.size() == kSpinSlots, "the wheel has eight slots");
    Check(!economy.dailyRewards.empty(), "dailyRewards is empty");
    Check(economy.stadiumSeason.hours > 0 && economy.worldCupSeason.hours > 0,
          "a season needs its hours");
    const auto& cupMatches = economy.worldCupPlaceMatches;
    // Sorted downwards with ties allowed: 5, 3, 3, 0 passes, while 3, 5 does not.
    Check(cupMatches.front() > 0 && cupMatches.back() >= 0 &&
              std::ranges::is_sorted(cupMatches, std::greater()),
          "worldCupPlaceMatches: a better place takes no fewer matches, and first some");
}

Rulebook ReadRules(const std::filesystem::path& folder) {
    Rulebook rules;
    rules.configuration = ReadFile(folder / "config.json");
    rules.tables = Read<Tables>(rules.configuration);
    rules.economy = Read<Economy>(ReadFile(folder / "economy.json"));
    rules.equipment = Read<Equipment>(ReadFile(folder / "equipment.json"));
    rules.outcomes = ReadFile(folder / "outcomes.json");
    rules.pots = ReadPots(ReadFile(folder / "pots.json"));
    // The game reads its World Cup from a resource beside the data; a copy of the data alone has
    // no World Cup to offer.
    rules.cupFixtures = CupFixtures::Load(folder / ".." / "resources/WorldCup/Tournament.xml");

    const json::Value catalogue = ReadFile(folder / "cards.json");
    for (const auto& [listName, list] : catalogue.AsObject()) {
        for (const json::Value& entry : list.AsArray()) {
            // The entry is also kept whole as the card's record, beside the fields that the rules
            // read.
            rules.cards.emplace_back(Read<MasterCard>(entry)).record = entry;
        }
        rules.configuration.Set(listName, list);
    }

    const json::Value version = rules.configuration["versionControl"];
    rules.configuration.Set(
        "version",
        json::Object{{"Android", version}, {"WindowsPlayer", version}, {"IPhonePlayer", version}});
    rules.configuration.Set("outputMatrix", rules.outcomes);
    rules.configuration.Set("kitbagConfigs", DescribeBags(rules.economy));
    // Comes last, because it looks up cards, bags and upgrades in the rules filled above.
    CheckConsistency(rules);
    return rules;
}

}  // namespace

Rulebook Rulebook::Load(const std::filesystem::path& folder) {
    try {
        // Damaged content that already names its file passes through unchanged. Other runtime
        // errors, such as a failed Check, are reported under the folder's name.
        return ReadRules(folder);
    } catch (const engine::DamagedContent&) {
        throw;
    } catch (const std::runtime_error& error) {
        // A file that reads as JSON but does not hold what the rules need is damaged all the same.
        throw engine::DamagedContent(folder.filename().string(), error.what());
    }
}

const MasterCard& Rulebook::Card(std::string_view code) const {
    const auto found = std::ranges::find(cards, code, &MasterCard::unique_id);
    // The message is formatted only on a miss.
    if (found == cards.end()) Check(false, fmt::format("no card {}", code));
    return *found;
}

// The pointers lead into `cards`, so they hold only while that list stays as it is. The order is
// the catalogue's.
std::vector<const MasterCard*> Rulebook::CardsOf(bool tradeable, int grade) const {
    std::vector<const MasterCard*> found;
    for (const MasterCard& card : cards) {
        if (card.vrd == tradeable && card.card_grade == grade) found.push_back(&card);
    }
    return found;
}

const BagRules& Rulebook::TradeableBag(std::string_view id) const {
    const auto found = std::ranges::find(economy.tradeableBags, id, &BagRules::id);
    Check(found != economy.tradeableBags.end(), fmt::format("no kit bag {}", id));
    return *found;
}

std::optional<Rulebook::UpgradeCost> Rulebook::NextUpgrade(const MasterCard& card,
                                                           int level) const {
    const auto& byGrade =
        card.vrd ? tables.playerCardUpgradeData : tables.nonVrdplayerCardUpgradeData;
    const auto found = byGrade.find(std::string(kGradeNames.at(card.card_grade)));
    if (found == byGrade.end()) return std::nullopt;
    const auto& [copies, prices] = found->second;
    // Steps count from the card's own starting level: a card that starts at 3 and stands at 5 uses
    // entry 2. A level below the start wraps round to a huge number, and the next check then
    // returns none.
    const auto step = static_cast<std::size_t>(level - card.cur_level);
    if (step >= std::min(copies.size(), prices.size())) return std::nullopt;
    return UpgradeCost{copies[step], prices[step]};
}

int Rulebook::XpToLeave(int level) const {
    const std::vector<int>& steps = tables.levelUpConfig.levelUpXps;
    const int count = static_cast<int>(steps.size());
    // Past the table the last step is multiplied: with steps 100 and 200, level 1 takes 200, level
    // 2 takes 200 and level 3 takes 400. Levels index the table from 0.
    return level < count ? steps[level] : (level - count + 1) * steps.back();
}

}  // namespace server
