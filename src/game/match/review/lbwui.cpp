/*
 * Shows one row per answered question. Reset only hides the rows, as ShowInLine writes text and
 * colour afresh whenever it reveals one.
 */
#include "game/match/review/lbwui.h"

namespace game {

REGISTER(LBWUI);

void LBWUI::Reset() {
    for (const Row& answer : rows) answer.row->SetActive(false);
}

void LBWUI::ShowInLine(LBWQuestion question, bool isInLine) {
    const Row& answer = rows[static_cast<size_t>(question)];
    answer.row->SetActive(true);
    answer.text->SetText(isInLine ? "YES" : "NO");
    answer.background->SetColor(isInLine ? yesColor : noColor);
}

}  // namespace game
