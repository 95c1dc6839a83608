/*
 * Keeps one button marked in each row, and stores the difficulty in the preferences, from which
 * `Start` restores it.
 */
#include "game/match/setup/overs_and_difficulty_manager.h"

#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(OversAndDifficultyManager);

namespace {

// An index outside the row, such as -1, clears every mark.
void Mark(const std::vector<Ref<Node>>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->Find("Image_Sel")->SetActive(i == chosen);
}

}  // namespace

void OversAndDifficultyManager::Start() {
    SetMatchDifficulty(GameData::StoredDifficulty());
    SetMatchOvers(MATCH_OVERS);
}

void OversAndDifficultyManager::SetMatchDifficulty(int difficulty) {
    Mark(buttonDifficulties, difficulty - 1);
    platform::Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, difficulty);
}

void OversAndDifficultyManager::SetMatchOvers(int overs) {
    // Searches from the end and settles on the first choice when nothing matches: with {2, 5, 10},
    // 5 marks index 1 and 7 marks index 0.
    int chosen = static_cast<int>(Overs.size()) - 1;
    while (chosen > 0 && Overs[chosen] != overs) --chosen;
    Mark(buttonOvers, chosen);
}

}  // namespace game
