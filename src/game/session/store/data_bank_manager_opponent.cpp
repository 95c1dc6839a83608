/*
 * Provides the other side of a match, either a real player's team or one drawn for the bot. For
 * the bot, DrawSplit turns the levels of the user's team into a number of cards for each grade,
 * DrawCards picks them from the catalogue, and SetAITeam passes their ids and levels to the
 * tournament type along with AiTeam. The draws are random, so repeating them can give another
 * team. GetAiOutValue separately settles what a wicket costs the bot.
 */
#include "game/session/store/data_bank_manager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/text.h"
#include "game/foundation/util/show_log.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/store/ai_team_draw.h"

namespace game {
namespace {

// Candidates treats a value other than 1 or 3 as a bowler.
constexpr int kBatsman = 1, kBowler = 2, kAnyone = 3;
constexpr size_t kLargestTeam = 4;
constexpr int kTournamentOutValue = -6, kFallbackOutValue = -3;

/// The cards of the grade and kind that the bot may draw. The user's own team is left out, unless
/// `evenTheUsers`: the bots play the same catalogue, and one man must not take the field for both
/// sides of a match.
std::vector<PlayerCard> Candidates(const DataBankManager& store, int grade, int playerType,
                                   bool evenTheUsers = false) {
    const ITournamentType& mode = store.GetInterfaceTournamentType();
    const DataBankManager::CardsByGrade& byGrade = mode.GetAllGradeWiseCards();
    // A grade absent from the catalogue means no candidates; without this test, at() would throw.
    if (!byGrade.contains(grade)) return {};
    // A copy, because the erase below must not remove cards from the catalogue itself.
    std::vector<PlayerCard> cards = byGrade.at(grade);
    const std::vector<SaveCardData> own =
        evenTheUsers ? std::vector<SaveCardData>() : mode.GetMyTeam();
    std::erase_if(cards, [&](const PlayerCard& card) {
        // The kind is judged by skill. A card with batting 0 and bowling 7 is refused as a batsman
        // but accepted as a bowler, and one with both skills above 0 passes as either.
        const bool ofAnotherKind =
            playerType != kAnyone &&
            (playerType == kBatsman ? card.battingskill : card.bowlingskill) <= 0;
        return ofAnotherKind ||
               std::ranges::find(own, card.unique_id, &SaveCardData::cardId) != own.end();
    });
    return cards;
}

ai_team::Split DrawSplit(const DataBankManager& store) {
    std::vector<int> levels;
    for (const SaveCardData& card : store.GetInterfaceTournamentType().GetMyTeam())
        levels.push_back(card.cardProperties.currentLevel);
    const int ownStrength = std::accumulate(levels.begin(), levels.end(), 0);
    // Keeps the bot near the user's strength. Levels 3, 2 and 4 make 9, and the shift of -5 to 4
    // gives 4 to 13. The floor matters for weak teams: 3 with a shift of -5 would be -2 and
    // becomes 2.
    const int strength = std::max(ownStrength + Random().Range(-5, 5), 2);
    log::Info("Team strength {}; the bot's {}", ownStrength, strength);
    // The bot is split over as many cards as the user has. The result is indexed by grade and
    // holds the number of cards wanted from each; it is then fitted to the grades this pot allows.
    const ai_team::Split split =
        ai_team::GetCardSplitData(std::ssize(levels), strength, ai_team::SplitByLevel(levels));
    return ai_team::MoveToAllowedGrades(split, store.Pot().card_categories.AllowedGrades());
}

/// From the highest grade down: the first card found is the batsman, the rest are bowlers.
std::vector<PlayerCard> DrawCards(const DataBankManager& store, const ai_team::Split& split) {
    std::vector<PlayerCard> chosen;
    std::vector<std::string> usedIds;
    for (int grade = std::ssize(split) - 1; grade >= 0; --grade) {
        for (int i = 0; i < split[grade]; ++i) {
            // A batsman is asked for until one is found, so if the top grade has none, the next
            // slot tries again. The ids already used are passed along to keep a man from being
            // drawn twice.
            const auto card = ai_team::SetRandomPlayerFromList(
                Candidates(store, grade, chosen.empty() ? kBatsman : kBowler), usedIds);
            if (!card) {
                log::Info("No card of grade {} is left for the bot", grade);
                // The slot is given up, not moved to another grade, so the team can end up smaller
                // than the split asked for.
                continue;
            }
            chosen.push_back(*card);
            usedIds.push_back(card->id);
        }
    }
    return chosen;
}

/// Whatever the case; no type means any.
int OutValueOf(const ORVA_ConfigData& config, std::string_view category,
               std::optional<std::string_view> type = {}) {
    // The first matching entry wins, so without a type the order of the configuration decides. If
    // nothing matches, the answer is -3.
    for (const BatConfig& bat : config.batConfig) {
        if (text::EqualsIgnoringCase(bat.categories, category) &&
            (!type || text::EqualsIgnoringCase(bat.type, *type))) {
            log::Info("AIOutValue {}", bat.outValue);
            return bat.outValue;
        }
    }
    log::Info("We didn't find the batconfig");
    return kFallbackOutValue;
}

}  // namespace

void DataBankManager::Set_OpponentPlayerData(const PlayerDataContainer& dataContainer) {
    ShowLog::Log("Saving Opponent Data of:" + dataContainer.name, LogColor::Green);
    opponentPlayerData.Set_Profile(dataContainer.name, dataContainer.xpLevel,
                                   dataContainer.profileIndex, dataContainer.mmr);
    opponentPlayerData.Set_CarData(dataContainer.Get_Bat(), dataContainer.oppoTeam);
    // The skills are worked out here, whatever the other player says they are.
    for (UserPlayerCard& card : opponentPlayerData.oppoTeam) {
        // Cleared for every card, also for one without a player card, which then keeps no skills
        // at all because there is nothing to work them out from.
        card.skillProps = {};
        if (card.playerCard) {
            Set_CurrentCardLevel(card);
        } else {
            log::Info("No PLayercard found");
        }
    }
}

std::vector<UserPlayerCard> DataBankManager::Get_OpponentTeam() const {
    const std::vector<UserPlayerCard>& team = opponentPlayerData.oppoTeam;
    // A team of fewer than two cards counts as not set and comes back empty, so callers must be
    // ready for an empty list.
    if (team.size() >= 2) return team;
    ShowLog::Log(fmt::format("Opponent Team is not seted propeprlly ,count:{}", team.size()),
                 LogColor::Red);
    return {};
}

// The argument is not used: the size and strength of the draw follow the user's own team.
void DataBankManager::SetAITeam(int) {
    std::vector<PlayerCard> cards = DrawCards(*this, DrawSplit(*this));
    // A draw of more than four cards is discarded whole, not trimmed, and the tournament type then
    // receives empty lists.
    if (cards.size() > kLargestTeam) cards.clear();
    // Best batting skill first. The sort is stable, so equal batsmen stay in the order of the
    // draw, higher grades ahead.
    std::ranges::stable_sort(cards, std::greater(), &PlayerCard::battingskill);
    Names ids, levels;
    for (const PlayerCard& card : cards) {
        // The two lists run in parallel: the level at a position belongs to the id at the same
        // position.
        ids.push_back(card.id);
        levels.push_back(std::to_string(card.cur_level));
    }
    SetAITeam(ids, levels);
}

void DataBankManager::SetAITeam(const Names& playerName, const Names& playerLevel) {
    GetInterfaceTournamentType().SetAiTeam(AiTeam, playerName, playerLevel);
}

std::vector<OppoFinalTeam_FYRLive> DataBankManager::GetAiTeam() {
    // Practice has a team of its own and neither reads nor changes AiTeam.
    if (GetCurrentGameMode() == GameMode::PracticeMode) return m_PracticeAITeam;
    // With fewer than two cards stored, the tournament type is called with empty lists before
    // AiTeam is returned.
    if (AiTeam.size() < 2) SetAITeam({}, {});
    return AiTeam;
}

std::optional<PlayerCard> DataBankManager::GetRandomPlayerCardByGrade(int grade, int playerType,
                                                                      bool evenTheUsers) const {
    // The list of used ids is empty, so separate calls may return the same card.
    return ai_team::SetRandomPlayerFromList(Candidates(*this, grade, playerType, evenTheUsers), {});
}

// The order of the tests matters, as several can hold at once: a practice match in a normalised
// pot still uses "NORMAL", and a VRD match gets -6 only if its pot has bats and is not normalised.
int DataBankManager::GetAiOutValue() const {
    const Tournament& pot = Pot();
    const GameMode mode = GetCurrentGameMode();
    log::Info("The pot is normalised: {}", pot.is_normalize);
    if (mode == GameMode::PlayStore) return Config().wicketRun;
    if (pot.is_bat == 0 || mode == GameMode::PracticeMode) return OutValueOf(Config(), "NORMAL");
    if (pot.is_normalize)
        return OutValueOf(Config(), pot.normalizeBatCategory, pot.normalizeBatType);
    if (mode == GameMode::VRD) return kTournamentOutValue;
    // One draw in three gives "SUPER RARE" of any type, one "ULTRA RARE" single and one "ULTRA
    // RARE" dual.
    const int draw = Random().Range(0, 3);
    if (draw == 0) return OutValueOf(Config(), "SUPER RARE");
    return OutValueOf(Config(), "ULTRA RARE", draw == 1 ? "single" : "dual");
}

void DataBankManager::TestCardSplitUpFunction() {
    const int strength = Random().Range(2, 61);
    // The same strength is split twice, first with as many cards as its own value and then with at
    // most four, so that the log shows what the team limit takes away.
    for (const size_t mostValues : {static_cast<size_t>(strength), kLargestTeam}) {
        log::Info("Ways to make {} from at most {} cards: {}", strength, mostValues,
                  ai_team::GetPossibleOutComes(strength, mostValues));
    }
}

}  // namespace game
