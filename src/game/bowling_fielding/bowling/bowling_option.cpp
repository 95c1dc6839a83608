#include "game/bowling_fielding/bowling/bowling_option.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

/// The variations whose names are two words of the game; the rest are one ("OutSwing" is an
/// outswinger, "TopSpin" topspin) and read as they are.
constexpr std::pair<std::string_view, std::string_view> kTwoWords[] = {
    {"ReverseSwing", "Reverse swing"},
    {"OffSpin", "Off spin"},
    {"LegSpin", "Leg spin"},
};

}  // namespace

REGISTER(BowlingOption);

std::string BowlingOption::Caption(Option value) {
    // "RightArm_Fast_OutSwing" reads "OutSwing".
    const std::vector<std::string> parts = text::Split(enums::Name(value), "_");
    const std::string& name = parts.back();
    // A seamer's break is cut off the seam, not spun: a medium pacer bowls an off cutter.
    if (parts.size() == 3 && (parts[1] == "Fast" || parts[1] == "MedFast")) {
        if (name == "OffBreak") return "Off cutter";
        if (name == "LegBreak") return "Leg cutter";
    }
    for (const auto& [single, words] : kTwoWords) {
        if (name == single) return std::string(words);
    }
    return name;
}

void BowlingOption::OnOptionSelected() {
    if (selector && selector->callback) selector->callback(option);
}

void BowlingOption::SetOption(Option value, Asset<Sprite> icon) {
    option = value;
    image->SetSprite(std::move(icon));
    if (label) label->SetText(Caption(value));
}

}  // namespace game
