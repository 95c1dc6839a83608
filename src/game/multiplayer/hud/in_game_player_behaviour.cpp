/*
 * Keeps one player's score, ball index and double-run counters, and draws them.
 * UpdatePlayerDetails() starts a match, UpdatePlayerScore() adds a ball and ResetAfterEachOver()
 * empties the slots for the next over. LocalPlayerBehaviour builds on these through the virtual
 * methods and the protected counters.
 */
#include "game/multiplayer/hud/in_game_player_behaviour.h"

#include "engine/core/text.h"
#include "game/foundation/util/string_utils.h"
#include "game/match/hud/run_slot_behaviour.h"

namespace game {
namespace {

constexpr int kLongestName = 12;
constexpr float kCountSeconds = 0.25f;

}  // namespace

REGISTER(InGamePlayerBehaviour);

void InGamePlayerBehaviour::Awake() {
    playerUsernameTxt->SetText("");
    playerScoreTxt->SetText("0");
}

void InGamePlayerBehaviour::ShowName(const std::string& playerName) {
    // A name of 12 characters stays whole; one of 13 becomes its first 12 and "...".
    const bool isTooLong = text::Length(playerName) > kLongestName;
    playerUsernameTxt->SetText(isTooLong ? text::Left(playerName, kLongestName) + "..."
                                         : playerName);
}

void InGamePlayerBehaviour::UpdatePlayerDetails(const std::string& playerName,
                                                const Asset<Sprite>& profilePic,
                                                const Asset<Sprite>&, int available2X, int) {
    // This call is virtual: in a LocalPlayerBehaviour it also advances the over count, which that
    // class sets back afterwards.
    ResetAfterEachOver();
    // Kept as the last mark's index: 3 power-ups give 2 and show marks 0 to 2, none gives -1 and
    // shows no mark.
    available2XCount = available2X - 1;
    used2XCount = -1;
    localPlayerScore = 0;
    ShowName(playerName);
    playerScoreTxt->SetText("0");
    playerProfilePicImg->SetSprite(profilePic);
    playerProfilePicImg->SetActive(true);
    ShowAllowance(playerDisplay2XImgArray);
}

void InGamePlayerBehaviour::UpdatePlayerScore(int runVal, bool isSpecialShot,
                                              bool isScoreMultiplier, bool) {
    // Two counts would write to the same label. The new one starts from the full old score, even
    // if the label had not reached it yet.
    counting.Kill();
    counting = StringUtils::CountToValue(playerScoreTxt, localPlayerScore,
                                         localPlayerScore + runVal, kCountSeconds);
    localPlayerScore += runVal;
    // With 3 power-ups available2XCount is 2. The first use raises used2XCount to 0 and hides mark
    // 2, the next two hide marks 1 and 0, and a further one hides nothing.
    if (isScoreMultiplier && used2XCount < available2XCount)
        HideMark(playerDisplay2XImgArray, available2XCount - ++used2XCount);
    // A ball beyond the last slot still scores but is not drawn.
    if (++ballInOverIndex < std::ssize(playerRunsPerBallSlotArray)) {
        playerRunsPerBallSlotArray[ballInOverIndex]->UpdateSlotData(runVal, isSpecialShot,
                                                                    isScoreMultiplier);
    }
}

void InGamePlayerBehaviour::ResetAfterEachOver() {
    // The index is raised before use, so the next ball takes slot 0.
    ballInOverIndex = -1;
    for (const Ref<RunSlotBehaviour>& slot : playerRunsPerBallSlotArray) slot->ResetSlotData();
}

void InGamePlayerBehaviour::ResetAllData() {
    // A count still running would write a number over the cleared label.
    counting.Kill();
    available2XCount = -1;
    localPlayerScore = 0;
    playerUsernameTxt->SetText("");
    playerScoreTxt->SetText("");
    ResetAfterEachOver();
}

void InGamePlayerBehaviour::Show_2XPowers(int remainingCount) {
    for (int i = 0; i < remainingCount && i < std::ssize(playerDisplay2XImgArray); ++i)
        playerDisplay2XImgArray[i]->SetActive(true);
}

void InGamePlayerBehaviour::ShowAllowance(const std::vector<Ref<Node>>& marks) const {
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i <= available2XCount);
}

void InGamePlayerBehaviour::HideMark(const std::vector<Ref<Node>>& marks, int index) {
    if (index >= 0 && index < std::ssize(marks)) marks[index]->SetActive(false);
}

}  // namespace game
