/*
 * Turns a skill value into a number of marks and a strong or weak sprite for them.
 */
#include "game/cards/widgets/player_skill_compare_ui_handler.h"

namespace game {

REGISTER(PlayerSkillCompare_UIHandler);

void PlayerSkillCompare_UIHandler::SetEffectiveIndicator(float value) {
    struct Band {
        float below;
        int marks;
        bool powerful;
    };
    constexpr Band kBands[] = {
        {30, 3, false}, {40, 2, false}, {50, 1, false}, {60, 1, true}, {75, 2, true}};
    // Exactly 1 is read as a fraction, so it means 100 percent, not 1.
    const float percent = value <= 1 ? value * 100 : value;
    for (const Band& band : kBands) {
        // The bands rise and the first match wins: 0.45 becomes 45, passes 30 and 40, and gives
        // one weak mark. From 75 on no band matches, which leaves three strong marks.
        if (percent < band.below) return SetIndicator(band.marks, band.powerful);
    }
    SetIndicator(3, true);
}

void PlayerSkillCompare_UIHandler::SetIndicator(int count, bool isPowerful) {
    log::Info("Setting Indicator >>>>> {} <<< count >>>{}", isPowerful ? "True" : "False", count);
    for (int i = 0; i < std::ssize(_indicators); ++i) {
        _indicators[i]->SetActive(i < count);
        _indicators[i]->SetSprite(isPowerful ? powerFul : powerLess);
    }
}

}  // namespace game
