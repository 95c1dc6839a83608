/*
 * Fills five rows, each a bar and a label, with a player's bowling or batting skills. The cap
 * changes only the label: the bar is always measured against 100, so bars of different grades can
 * be compared.
 */
#include "game/bowling_fielding/selection/skill_bars.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/players/match_player.h"

namespace game {

namespace {
constexpr int kGradeCaps[] = {50, 65, 75}, kTopCap = 99;
/// The team database rates its players from 0 to this.
constexpr int kDatabaseScale = 100;

// Grades 0, 1 and 2 give 50, 65 and 75; any other grade, a negative one included, gives 99.
int GradeCap(int gradeVal) {
    return gradeVal >= 0 && gradeVal < std::ssize(kGradeCaps) ? kGradeCaps[gradeVal] : kTopCap;
}

}  // namespace

REGISTER(SkillBars);

std::string SkillBars::SkillText(float skill, int gradeVal) {
    return ValueText(skill, GradeCap(gradeVal));
}

std::string SkillBars::ValueText(float skill, int cap) {
    return fmt::format("<color=#FEE81A>{}</color>/{}", std::lround(skill), cap);
}

int SkillBars::CapOf(const MatchPlayer& player) {
    return player.unique_id.empty() ? kDatabaseScale : GradeCap(player.gradeVal);
}

void SkillBars::ShowBowling(const MatchPlayer& player) {
    Show({player.bow_Fast, player.bow_Medium, player.bow_Slow, player.bow_Spin, player.bow_Swing},
         CapOf(player));
}

void SkillBars::ShowBatting(const MatchPlayer& player) {
    Show({player.bat_Fast, player.bat_Medium, player.bat_Slow, player.bat_Spin, player.bat_Swing},
         CapOf(player));
}

// The order of `skills` is the order of `rows`, and fewer than five rows makes `at` throw. A skill
// of 50 under a cap of 50 reads "50/50" on a half-filled bar.
void SkillBars::Show(const std::array<float, 5>& skills, int cap) {
    for (size_t i = 0; i < skills.size(); ++i) {
        rows.at(i)->FindDescendant("Fill")->Get<ui::Image>()->SetFillAmount(skills[i] / 100);
        rows[i]->FindDescendant("Value")->Get<ui::Label>()->SetText(ValueText(skills[i], cap));
    }
}

}  // namespace game
