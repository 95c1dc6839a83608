/*
 * Puts the text it is given on a label in capitals and plays the show animation from 0 at each
 * call; the text read back is the capitalised one.
 */
#include "game/legacy/net_practice/net_practice_show_result.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(NetPracticeShowResult);

void NetPracticeShowResult::ShowResult(std::string text) {
    msg->SetText(text::Upper(text));
    animator->PlayFrom(SHOW_STATE, 0);
}

std::string NetPracticeShowResult::Text() const {
    return msg->Text();
}

}  // namespace game
