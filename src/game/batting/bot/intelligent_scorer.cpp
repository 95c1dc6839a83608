/*
 * Feeds the bot's innings from the rest of the game. Online, Awake loads the boundary caps, the
 * out value and the number of power-ups from the pot, the configuration and a chosen bat. GetScore
 * then plays one ball with the current score and fielding state, and passes wickets and power-up
 * use on to the multiplayer manager.
 */
#include "game/batting/bot/intelligent_scorer.h"

#include "engine/core/text.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

/// Any type when none is given.
std::optional<BatConfig> FindBat(std::string_view category,
                                 std::optional<std::string_view> type = {}) {
    // Returns a copy of the first match in configuration order, so entries sharing a category and
    // type are shadowed by the earliest.
    for (const BatConfig& bat : DataBankManager::Instance()->Config().batConfig) {
        if (text::EqualsIgnoringCase(bat.categories, category) &&
            (!type || text::EqualsIgnoringCase(bat.type, *type)))
            return bat;
    }
    return std::nullopt;
}

int MatchesPlayed() {
    return DataBankManager::Instance()->User().nonVrdStats.totalMatches;
}

}  // namespace

REGISTER(IntelligentScorer);

void IntelligentScorer::Awake() {
    if (IsOnlineMode()) SetUpScorerData();
}

BotInnings::IsDifficulty IntelligentScorer::CurrentDifficulty() {
    using enum AI_DIFFICULTY;
    constexpr std::array kLosing{AI_Lose, AI_Competitive_Lose, AI_SlowStart_Lose,
                                 AI_AggressiveStart_Lose, AI_SupriseLose};
    // Levels not named here or on the next line, winning ones included, fall through to Hard.
    if (Holds(kLosing, GameData::aI_DIFFICULTY)) return IsDifficulty::Easy;
    return GameData::aI_DIFFICULTY == AI_Random ? IsDifficulty::Medium : IsDifficulty::Hard;
}

void IntelligentScorer::SetUpScorerData() {
    const DataBankManager& store = *DataBankManager::Instance();
    // Counters are cleared before the early return below, so both ways of setting up start from
    // zero.
    fourCount = sixCount = x2Count = wicketCount = 0;
    fourCaps = store.Pot().pot_output_matrix_data.four;
    sixCaps = store.Pot().pot_output_matrix_data.six;
    if (store.GetCurrentGameMode() == GameMode::PlayStore) {
        batOutValue = store.Config().wicketRun;
        // The upper bound is exclusive: 0 to 3 power-ups once the stored match count reaches 3,
        // none before.
        noOf2xAvailable = MatchesPlayed() > 2 ? Random().Range(0, 4) : 0;
        return;
    }
    // If not even a NORMAL bat is configured, a blank one carries the general wicket value, so the
    // out value is still defined.
    const BatConfig bat = ChooseBat().value_or(BatConfig{.outValue = store.Config().wicketRun});
    batOutValue = bat.outValue;
    noOf2xAvailable = bat.powerup;
}

std::optional<BatConfig> IntelligentScorer::ChooseBat() {
    const Tournament& pot = DataBankManager::Instance()->Pot();
    std::optional<BatConfig> bat;
    // A normalised pot dictates the bat even when is_bat is set too. A failed lookup in either
    // branch ends at NORMAL.
    if (pot.is_normalize) {
        bat = FindBat(pot.normalizeBatCategory, pot.normalizeBatType);
    } else if (pot.is_bat) {
        bat = GetBatAccToDiff();
    }
    return bat ? bat : FindBat("NORMAL");
}

std::optional<BatConfig> IntelligentScorer::GetBatAccToDiff() {
    if (CurrentDifficulty() == IsDifficulty::Easy)
        return FindBat(Random().Range(0, 10) < 4 ? "RARE" : "SUPER RARE");
    // Draws run from 1 to 9, which makes three equal thirds: 1 to 3 ULTRA RARE SINGLE, 4 to 6
    // ULTRA RARE DUAL, 7 to 9 SUPER RARE.
    const int draw = Random().Range(1, 10);
    return draw >= 7 ? FindBat("SUPER RARE") : FindBat("ULTRA RARE", draw <= 3 ? "SINGLE" : "DUAL");
}

int IntelligentScorer::GetScore(const MatchPlayer& batsman, IsDifficulty difficulty) {
    FieldingManager& fielding = *FieldingManager::_instance;
    const ScoreController& score = *matchManager->scoreController;
    const Outcome outcome = Play({.difficulty = difficulty,
                                  .batsmanGrade = batsman.gradeVal,
                                  .number = score.BallsComplete(),
                                  .ballsRemaining = score.BallsRemaining(),
                                  .isTraining = MatchesPlayed() < 2,
                                  .isPremiumCatch = fielding.isBotNftCatch});
    // Play has already turned this ball into a wicket; here the catch is taken off the remaining
    // count.
    if (fielding.isBotNftCatch) --fielding.AIPreOverCatchCount;
    if (outcome.isWicket) ++matchManager->mpGameManager->total_OppoWickets;
    // Written on every ball, so a ball without a power-up clears the flag of the one before.
    matchManager->mpGameManager->isOppoPowerUp = outcome.usedPowerUp;
    return outcome.runs;
}

}  // namespace game
