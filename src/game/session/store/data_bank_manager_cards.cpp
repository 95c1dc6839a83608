/*
 * Looks up master cards in the two configured lists, works out level and skills for a user's card,
 * and builds the player's team from saved cards. A team card passes through lookup, level, fixed
 * auction ranges and normalization in that order, each step using what the earlier ones left on
 * the card. Lookups hand out copies, so changes made to a found card don't reach the
 * configuration.
 */
#include "game/session/store/data_bank_manager.h"

#include "game/batting/outcome/normalization.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/util/find.h"
#include "game/multiplayer/strategies/i_tournament_type.h"

namespace game {
namespace {

/// A tradeable master card's `id`; more digits are the number of a copy.
constexpr size_t kMasterIdDigits = 3;

// Skill ranges written as fixed text for one player; either of the two ids selects the row.
struct AuctionPlayer {
    std::array<std::string_view, 2> ids;
    /// Where his five ranges begin in `card_levels::kSkills`.
    size_t firstSkill;
    std::array<const char*, 5> ranges;
};

// Offsets into `kSkills`: a batting row fills entries 0 to 4, a bowling row 5 to 9, so the order
// of that table matters here.
constexpr size_t kBatting = 0, kBowling = 5;
constexpr AuctionPlayer kAuctionPlayers[] = {
    {{"wMvaNDES8oMzb9yB", "kpnjYM3FBGPE9lde"},
     kBatting,
     {"87/99", "85/99", "83/99", "84/99", "88/99"}},
    {{"87KWNKASYvJgRvPD", "vBnGYdPFeB8Ye2W6"},
     kBatting,
     {"65/75", "64/75", "65/75", "64/75", "60/75"}},
    {{"Ml2ogEySXxvgEvYr", "Gk1Wm6pFN7aKr7y8"},
     kBatting,
     {"88/99", "84/99", "85/99", "87/99", "91/99"}},
    {{"8jbY3l7SjRYgwAX1", "8O9xmPJFgANKMg5q"}, kBowling, {"0/0", "0/0", "85/99", "86/99", "0/0"}},
    {{"xZVA3AZSwv8NoXy5", "08bQEvbFBw7E6VDw"}, kBowling, {"69/75", "67/75", "65/75", "0/0", "0/0"}},
    {{"b7V03aOSKmZzx92M", "ZPgLY1aF9wWYnp2W"}, kBowling, {"0/0", "0/0", "86/99", "88/99", "0/0"}},
};

std::optional<PlayerCard> LoggedIfMissing(std::optional<PlayerCard> card) {
    if (!card) log::Info("<color=red> Return card is null... returning null </color>");
    return card;
}

// Makes one pass per grade, so cards keep their order within a grade; a card graded above
// `lastGrade` lands in no list.
DataBankManager::CardsByGrade SplitByGrade(const std::vector<PlayerCard>& cards,
                                           CardLevel lastGrade) {
    DataBankManager::CardsByGrade byGrade;
    for (int grade = 0; grade <= static_cast<int>(lastGrade); ++grade) {
        std::ranges::copy_if(
            cards, std::back_inserter(byGrade[grade]),
            [&](const PlayerCard& card) { return static_cast<int>(card.card_grade) == grade; });
    }
    return byGrade;
}

// Needs `playerCard` to be set, since `value()` throws on an empty optional.
void ApplyLevel(UserPlayerCard& card, const PotRestriction& restriction) {
    const PlayerCard& master = card.playerCard.value();
    int start = card_levels::StartLevel(master.card_grade);
    // `limits` is indexed by the grade's number, so its order must follow `CardLevel`, and
    // `HasLevels` may hold only for grades 0 to 3.
    if (card_levels::HasLevels(master.card_grade)) {
        const std::array limits{restriction.rookie, restriction.rare, restriction.epic,
                                restriction.legend};
        // The restriction can only raise the start: a start of 3 with a minimum of 5 gives 5, with
        // a minimum of 1 it stays 3.
        start = std::max(start, limits[static_cast<int>(master.card_grade)].min);
    }
    // Level 0 means none was set yet; any other level is kept, even one below `start`.
    if (card.properties.currentLevel == 0) card.properties.currentLevel = start;
    card.skillProps = card_levels::SkillsAt(master, card.properties.currentLevel, start);
}

}  // namespace

bool DataBankManager::CanUseVRDPlayerCards() const {
    return Holds(std::array{GameMode::VRD, GameMode::OneVsOne}, GetCurrentGameMode());
}

const std::vector<PlayerCard>& DataBankManager::MasterCards(bool isVRD) const {
    return isVRD ? Config().vrdPlayerCards : Config().nonVrdPlayerCards;
}

std::optional<PlayerCard> DataBankManager::PlayerCardWithId(std::string_view id,
                                                            bool isThisVRD) const {
    return LoggedIfMissing(FindBy(MasterCards(isThisVRD), &Card::unique_id, id));
}

// With VRD cards only the first three characters are matched: "0457" finds master "045", and the
// returned copy carries "0457" as its id. Otherwise the whole id must match.
std::optional<PlayerCard> DataBankManager::PlayerCardWithFormattedId(std::string_view id) const {
    const bool isVrd = CanUseVRDPlayerCards();
    const std::string_view masterId = isVrd ? id.substr(0, kMasterIdDigits) : id;
    log::Info("&&& id to compare >> {}", masterId);
    std::optional<PlayerCard> card =
        LoggedIfMissing(FindBy(MasterCards(isVrd), &Card::id, masterId));
    if (card) card->id = id;
    return card;
}

void DataBankManager::LoadCardsBasedOnGrades() {
    allVrdCardGradeWise = SplitByGrade(MasterCards(true), CardLevel::Basic);
    allNonVrdCardGradeWise = SplitByGrade(MasterCards(false), CardLevel::Legendary);
}

void DataBankManager::Set_CurrentCardLevel(UserPlayerCard& card) const {
    ApplyLevel(card, Pot().potRestriction);
}

// Passes a default restriction, so the current pot plays no part, unlike in
// `Set_CurrentCardLevel`.
void DataBankManager::UpdateCardLevel(UserPlayerCard& card) {
    ApplyLevel(card, {});
}

std::vector<UserPlayerCard> DataBankManager::Get_MyTeam_UPCList() const {
    std::vector<UserPlayerCard> team;
    for (const SaveCardData& saved : GetInterfaceTournamentType().GetMyTeam()) {
        UserPlayerCard card(saved);
        card.playerCard = PlayerCardWithId(saved.cardId, CanUseVRDPlayerCards());
        // One card without a master empties the whole result, so callers never get a partial team.
        if (!card.playerCard) {
            log::Error("We got issue in UPC MyTeam List");
            return {};
        }
        card.playerCard->cur_level = saved.level;
        Set_CurrentCardLevel(card);
        // Comes after the skills were computed from the configured ranges, and before
        // normalization, which receives the fixed ones.
        Check_AuctionPlayer(*card.playerCard, card.orva_id);
        team.push_back(Normalization::NormalizeTo(card));
    }
    return team;
}

void DataBankManager::Check_AuctionPlayer(PlayerCard& card, std::string_view id) {
    for (const AuctionPlayer& player : kAuctionPlayers) {
        if (!Holds(player.ids, id)) continue;
        for (size_t i = 0; i < player.ranges.size(); ++i)
            card.*card_levels::kSkills[player.firstSkill + i].range = player.ranges[i];
    }
}

}  // namespace game
