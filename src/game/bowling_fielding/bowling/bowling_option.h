#pragma once

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// One button of the variation selector.
class BowlingOption : public Behaviour {
public:
    using Option = BowlingOptionSelector::Option;

    /// The button's tap.
    void OnOptionSelected();
    /// No icon leaves the picture without a sprite.
    void SetOption(Option value, Asset<Sprite> icon);
    void SetSelector(Ref<BowlingOptionSelector> value) { selector = value; }
    Option GetOption() const { return option; }
    /// What the button says of a variation, in the game's words.
    static std::string Caption(Option value);

private:
    Ref<ui::Image> image;
    /// Names the variation under its picture.
    OptionalRef<ui::Label> label;
    OptionalRef<BowlingOptionSelector> selector;
    Option option{};

    REFLECT(BowlingOption, image, label, selector, option, OnOptionSelected);
};

}  // namespace game
