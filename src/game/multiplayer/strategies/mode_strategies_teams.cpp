/*
 * Answers, for each mode, who is in the user's team, how strong it is and which cards a bot plays
 * with. The tradeable and free base classes read their own sets of user fields, and the final
 * classes replace single answers. Bots get either two fixed cards or a drawn batsman and bowler,
 * unless the caller supplies enough names and levels to build the team himself. All state lives in
 * the DataBankManager, so its instance must exist before any of these methods is called.
 */
#include "game/multiplayer/strategies/mode_strategies.h"

#include "game/foundation/util/show_log.h"
#include "game/multiplayer/matchmaking/player_profiles.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

using Names = std::vector<std::string>;
using Rows = std::vector<OppoFinalTeam_FYRLive>;

// The player types by which DrawCard asks the store for a card.
constexpr int kBatsman = 1, kBowler = 2;
/// What a team without any levels counts for.
constexpr int kLeastStrength = 2;

DataBankManager& Store() {
    return *DataBankManager::Instance();
}

// The flag picks the catalogue in which the first card's id is looked up. A first slot with an
// empty id counts as no captain, even if later slots are filled.
std::optional<PlayerCard> CaptainOf(const std::vector<SaveCardData>& team, bool isVrd) {
    if (team.empty() || team.front().cardId.empty()) {
        if (Store().GetCurrentGameMode() == GameMode::PracticeMode)
            ShowLog::Log("No Batsman found in Practice Team", LogColor::Red);
        return std::nullopt;
    }
    return Store().PlayerCardWithId(team.front().cardId, isVrd);
}

// Both lists need two entries; two names with one level still get a team made here.
bool CallerBuildsTeam(const Names& names, const Names& levels) {
    return names.size() >= 2 && levels.size() >= 2;
}

/// From a grade that the pot allows, and none of the user's own team. A match needs an opponent,
/// so when that grade has no such card, or the pot allows none, the lowest grade that has one
/// stands in; and only a catalogue that has no other card of the kind lends the bot one of his.
std::optional<PlayerCard> DrawCard(int playerType) {
    // The order of this list is the order of preference. With 2 and 4 allowed and 4 picked, it
    // reads 4, 2, 4 and then every grade there is. The repeats do no harm: a grade that had no
    // card is merely asked again.
    std::vector<int> grades = Store().Pot().card_categories.AllowedGrades();
    // There is nothing to pick from when the pot allows no grade; the full list below then serves
    // alone.
    if (!grades.empty()) grades.insert(grades.begin(), int{Random().Pick(grades)});
    for (const CardLevel grade : enums::Values<CardLevel>())
        grades.push_back(static_cast<int>(grade));
    // The outer loop makes the user's own cards the last resort: all grades are tried without them
    // before any grade is tried with them.
    for (const bool evenTheUsers : {false, true}) {
        for (const int grade : grades) {
            if (auto card = Store().GetRandomPlayerCardByGrade(grade, playerType, evenTheUsers))
                return card;
        }
    }
    // Reached only when both rounds found no card of this type.
    return std::nullopt;
}

/// Whatever kit a mode deals the bot's men, they never wear the one that the user's side wears:
/// the players could not tell the two sides apart on the field.
Rows DrawBatsmanAndBowler(const std::function<std::string(const PlayerCard&)>& jerseyOf) {
    // Holds the batsman before the bowler. A type without a card is skipped, so the result can
    // have fewer than two rows, and callers can't count on a row's position.
    Rows rows;
    for (const int playerType : {kBatsman, kBowler}) {
        const std::optional<PlayerCard> card = DrawCard(playerType);
        if (!card) continue;
        log::Info("&&&& randomBatsMan.id: {}", card->id);
        // The mode's kit is only a proposal; KitApartFromTheUsers has the last word on what is
        // worn.
        rows.push_back(
            {.orva_Name = card->name,
             .jersey = player_profiles::KitApartFromTheUsers(jerseyOf(*card), card->unique_id),
             .PlayerId = card->id,
             .PlayerLevel = std::to_string(card->cur_level)});
    }
    return rows;
}

}  // namespace

// The weighted levels are added as fractions and rounded down once, at the end. Levels 3 and 4
// with weights 1.5 and 1.2 make 4.5 + 4.8 = 9.3, so 9; rounding each card would give 8.
int TradeableCardStrategy::GetMyTeamStrength() const {
    float sum = 0;
    for (const SaveCardData& card : Store().User().vrd_myTeamData) {
        const std::optional<PlayerCard> master = Store().PlayerCardWithId(card.cardId, true);
        // Such a card is not dropped: its level still counts, with weight 1.
        if (!master) log::Info("We didn't get Player while calculating team stregnth");
        sum += card.cardProperties.currentLevel *
               (master ? Store().Get_Teamstrength_Multiplier(master->card_grade) : 1);
    }
    const int strength = math::FloorToInt(sum);
    // A sum below 1 is also rounded down to 0 and gets the least strength.
    return strength == 0 ? kLeastStrength : strength;
}

std::optional<PlayerCard> TradeableCardStrategy::GetMyCaptain() const {
    return CaptainOf(Store().User().vrd_myTeamData, true);
}
int TradeableCardStrategy::GetLevel() const {
    return Store().User().vrd_level;
}
int TradeableCardStrategy::GetHighestStreak() const {
    return Store().User().vrd_highestStreak;
}
int TradeableCardStrategy::GetWins() const {
    return Store().User().vrd_wins;
}
int TradeableCardStrategy::GetCurrentStreak() const {
    return Store().User().vrd_currentStreak;
}
std::vector<SaveCardData> TradeableCardStrategy::GetMyTeam() const {
    return Store().GetMyVRDTeam();
}
// Hands out the store's own map, not a copy, so later changes to the store show through the
// reference.
const DataBankManager::CardsByGrade& TradeableCardStrategy::GetAllGradeWiseCards() const {
    return Store().allVrdCardGradeWise;
}

int FreeCardStrategy::GetMyTeamStrength() const {
    int strength = 0;
    // GetMyTeam is virtual, so in practice mode this adds up the practice team without an override
    // of its own.
    for (const SaveCardData& card : GetMyTeam()) strength += card.cardProperties.currentLevel;
    return strength == 0 ? kLeastStrength : strength;
}

// Goes through the virtual GetMyTeam too, and looks the card up among the free ones.
std::optional<PlayerCard> FreeCardStrategy::GetMyCaptain() const {
    return CaptainOf(GetMyTeam(), false);
}
int FreeCardStrategy::GetLevel() const {
    return Store().User().nvrd_level;
}
int FreeCardStrategy::GetHighestStreak() const {
    return Store().User().highestStreak;
}
int FreeCardStrategy::GetWins() const {
    return Store().User().totalWins;
}
int FreeCardStrategy::GetCurrentStreak() const {
    return Store().User().currentStreak;
}
std::vector<SaveCardData> FreeCardStrategy::GetMyTeam() const {
    return Store().GetMyNonVRDTeam();
}
const DataBankManager::CardsByGrade& FreeCardStrategy::GetAllGradeWiseCards() const {
    return Store().allNonVrdCardGradeWise;
}

void FreeCardStrategy::SetAiTeam(Rows& aiTeam, const Names& playerName,
                                 const Names& playerLevel) const {
    // Comes before the early return, so that the caller who builds the team starts from an empty
    // list, not from the last bot's rows.
    aiTeam.clear();
    if (CallerBuildsTeam(playerName, playerLevel)) return;
    aiTeam = {{.PlayerId = "11", .PlayerLevel = "1"}, {.PlayerId = "15", .PlayerLevel = "6"}};
}

void TradeableCardStrategy::SetAiTeam(Rows& aiTeam, const Names& playerName,
                                      const Names& playerLevel) const {
    // The draw is shared, and only the kit differs: BotJersey is the hook that each tradeable mode
    // fills in. The lambda holds this, which is fine as it is used only during the call.
    const auto jerseyOf = [this](const PlayerCard& card) { return BotJersey(card); };
    aiTeam = CallerBuildsTeam(playerName, playerLevel) ? Rows() : DrawBatsmanAndBowler(jerseyOf);
}

// The kit follows the grade of the drawn card.
std::string IVrd::BotJersey(const PlayerCard& card) const {
    return DataBankManager::GetCardLevelJerseyName(static_cast<int>(card.card_grade));
}

// The card plays no part; the kit is random.
std::string IOneVsOne::BotJersey(const PlayerCard&) const {
    return Store().GetRandomJerseyName();
}

// The one team method that practice replaces; strength and captain follow from it.
std::vector<SaveCardData> IPracticeMode::GetMyTeam() const {
    return Store().m_PracticeTeam;
}

// Also serves as this mode's team strength, so the cards' levels don't count here and a rating of
// 0 stays 0.
int IPlaystore::GetMMR() const {
    return Store().User().nonVrdStats.mmr;
}
int IPlaystore::GetHighestStreak() const {
    return Store().User().vrd_highestStreak;
}
int IPlaystore::GetWins() const {
    return Store().User().vrd_wins;
}
int IPlaystore::GetCurrentStreak() const {
    return Store().User().nonVrdStats.currentStreak;
}

// Draws a pair as the tradeable modes do, in place of the two fixed cards of the base class, with
// a kit chosen by the card's unique_id.
void IPlaystore::SetAiTeam(Rows& aiTeam, const Names& playerName, const Names& playerLevel) const {
    const auto jerseyOf = [](const PlayerCard& card) {
        return Store().GetRandomJerseyNameNonvrd(card.unique_id);
    };
    aiTeam = CallerBuildsTeam(playerName, playerLevel) ? Rows() : DrawBatsmanAndBowler(jerseyOf);
}

}  // namespace game
