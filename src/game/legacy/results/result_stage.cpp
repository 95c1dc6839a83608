/*
 * Plays each result screen that is wired to the stage, using one shared outcome number: 0, 1 or 2.
 * The number lives in a static, because Replay reloads the whole scene and the stage that was
 * asked is gone by the time the new one starts. Start hands the number to the quick match, the
 * match result and the quest in turn, and each of those steps does nothing when its screen is
 * absent.
 */
#include "game/legacy/results/result_stage.h"

#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/legacy/results/quest_game_over.h"
#include "game/legacy/results/quick_match_result_screen.h"
#include "game/legacy/results/result_screen.h"

namespace game {
namespace {

constexpr int kHardLevel = 2;

}  // namespace

REGISTER(ResultStage);

void ResultStage::Start() {
    PlayQuickMatch(nextOutcome);
    // A tie counts as won here, since this screen knows only two endings: 0 and 2 give true, 1
    // gives false.
    PlayMatchResult(nextOutcome != 1);
    PlayQuest(nextOutcome);
    // Set back only after all three calls have read it, so that a later opening without Replay
    // stages a win.
    nextOutcome = 0;
}

void ResultStage::Replay(int outcome) {
    nextOutcome = outcome;
    scenes::Load(scenes::Current());
}

// Result 1 reads entry 0 and result 2 reads entry 1. Result 0, or one the list is too short for,
// falls back to the main scoreline: with a single entry, a tie plays the win's numbers.
ResultStage::Scoreline ResultStage::Ending(int result) const {
    if (result >= 1 && result <= std::ssize(otherEndings)) return otherEndings[result - 1];
    return {score1, score2, resultLine, coins, experience};
}

void ResultStage::PlayQuickMatch(int result) {
    if (!quickMatch) return;
    const Scoreline ending = Ending(result);
    quickMatch->SetUpScreens(team1, team2, ending.score1, ending.score2, ending.resultLine, flag1,
                             flag2);
    quickMatch->SetCoinVal(ending.coins);
    quickMatch->SetUpXPValue(ending.experience);
    if (result == 0) quickMatch->QuickMatchVictoryResultAnimation();
    if (result == 1) quickMatch->QuickMatchDefeatResultAnimation();
    if (result == 2) quickMatch->QuickMatchTiedResultAnimation();
}

void ResultStage::PlayMatchResult(bool won) {
    if (!matchResult) return;
    // Every piece is reset before any is played, including the celebration that will not be used.
    matchResult->ResetChallengeResultAnim();
    matchResult->ResetVictoryCycleAnim();
    matchResult->ResetDefeatCycleAnim();
    matchResult->ResetBottomButtonAnimAction();
    matchResult->ResetBadge();
    matchResult->ChallengeResultAnim();
    won ? matchResult->VictoryCycleAnim() : matchResult->DefeatCycleAnim();
    // The badge is the last quest's: the stage says which, so that a game that has played no
    // quest since it started shows the same.
    GameData::playerCoinBoxToShow = level;
    matchResult->CheckBadgeUserPlayedInLastMatch();
}

void ResultStage::PlayQuest(int outcome) {
    if (!quest) return;
    quest->SetCoinVal(coins);
    quest->SetUpXPValue(experience);
    quest->SetUpTokenValue(tokens);
    quest->CrackOnCard_ResetAnimation();
    // Outcome 1 passes a loss at the scene's level; outcome 2 passes a win at level 2 in place of
    // the scene's own.
    quest->ShowQuestResult(outcome != 1, outcome == 2 ? kHardLevel : level);
}

void ResultStage::OnClick_Home() {
    scenes::Load(scenes::Exists(scene_names::kLegacyHome) ? scene_names::kLegacyHome
                                                          : scene_names::kLoadingHome);
}

}  // namespace game
