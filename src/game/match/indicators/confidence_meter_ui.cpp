/*
 * Draws each confidence bar as two fills, so that the stretch between the previous value and the
 * new one stands out in colour.
 */
#include "game/match/indicators/confidence_meter_ui.h"

namespace game {

REGISTER(ConfidenceMeterUI);

void ConfidenceMeterUI::SetBatsmanConfidence(std::string name, int id, float confidence,
                                             float range) {
    batsmanName->SetText(std::move(name));
    if (id == batsman.id) strikerConfience = confidence;
    Show(batsman, id, confidence / range);
}

void ConfidenceMeterUI::SetBowlerConfidence(int id, float confidence, float range) {
    Show(bowler, id, confidence / range);
}

void ConfidenceMeterUI::Show(Bar& bar, int id, float fill) const {
    const bool isSamePlayer = id == bar.id;
    bar.background->SetColor(fill > bar.fill ? incrementColor : decrementColor);
    // From 0.4 to 0.6 the main fill stays at 0.4 and the background reaches 0.6; a player new to
    // the bar has no change to show.
    bar.background->SetFillAmount(isSamePlayer ? std::max(fill, bar.fill) : 0);
    bar.main->SetFillAmount(isSamePlayer ? std::min(fill, bar.fill) : fill);
    bar.id = id;
    bar.fill = fill;
}

}  // namespace game
