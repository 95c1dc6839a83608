#include "game/bowling_fielding/bowling/bowling_option.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(BowlingOption);

void BowlingOption::OnOptionSelected() {
    if (selector && selector->callback) selector->callback(option);
}

void BowlingOption::SetOption(Option value, Asset<Sprite> icon) {
    option = value;
    image->SetSprite(std::move(icon));
    // "RightArm_Fast_OutSwing" reads "OutSwing".
    if (label) label->SetText(text::Split(enums::Name(value), "_").back());
}

}  // namespace game
