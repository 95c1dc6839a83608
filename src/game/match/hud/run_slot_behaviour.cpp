/*
 * Shows one ball's runs in a slot, with a colour and background picked by their value, and hides
 * the slot again on reset.
 */
#include "game/match/hud/run_slot_behaviour.h"

namespace game {

REGISTER(RunSlotBehaviour);

// 8 and 12 look like 4 and 6, of which they are the doubles. A -2 gets the negative colour on the
// normal background, and so does any value below 0.
RunSlotBehaviour::Look RunSlotBehaviour::GetTextColorForRunVal(int runVal) const {
    if (runVal == 4 || runVal == 8) return {fourTxtColor, fourSpriteBg};
    if (runVal == 6 || runVal == 12) return {sixerTxtColor, sixerSpriteBg};
    return {runVal < 0 ? negativeTxtColor : normalTxtColor, normalSpriteBg};
}

void RunSlotBehaviour::UpdateSlotData(int runVal, bool isSpecialShot, bool isScoreMultiplier) {
    const Look look = GetTextColorForRunVal(runVal);
    scoreBgImg->SetSprite(look.background);
    scoreTxt->SetColor(look.text);
    scoreTxt->SetText(std::to_string(runVal));
    specialShotGO->SetActive(isSpecialShot);
    shotMultiperGO->SetActive(isScoreMultiplier);
    parentGO->SetActive(true);
}

void RunSlotBehaviour::ResetSlotData() {
    parentGO->SetActive(false);
    scoreTxt->SetText("");
}

}  // namespace game
