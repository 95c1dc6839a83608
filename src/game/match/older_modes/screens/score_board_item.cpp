/*
 * Writes ready-made texts into the labels of one score card row; the caller does the formatting,
 * except for the strike rate.
 */
#include "game/match/older_modes/screens/score_board_item.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(ScoreBoardItem);

void ScoreBoardItem::SetPlayerName(const std::string& text) {
    playerName->SetText(text);
}
void ScoreBoardItem::SetWicketInfo(const std::string& text) {
    wicketInfo->SetText(text);
}
void ScoreBoardItem::SetRuns(const std::string& text) {
    runs->SetText(text);
}
void ScoreBoardItem::SetBalls(const std::string& text) {
    balls->SetText(text);
}
void ScoreBoardItem::SetSixers(const std::string& text) {
    sixers->SetText(text);
}
void ScoreBoardItem::SetFours(const std::string& text) {
    fours->SetText(text);
}
// Takes the finished rate, already multiplied by 100, and rounds only the text: 133.33 reads
// "133.3".
void ScoreBoardItem::SetStrikeRate(float rate) {
    strikerRate->SetText(text::Number(rate, "F1"));
}

}  // namespace game
