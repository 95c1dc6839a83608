/*
 * Sets the text and the colour of a cell in one call.
 */
#include "game/match/hud/ball_information_item.h"

namespace game {

REGISTER(BallInformationItem);

void BallInformationItem::SetText(std::string value, Color color) {
    text->SetText(std::move(value));
    text->SetColor(color);
}

}  // namespace game
