#include "game/offline_modes/tutorial/character_tutorial.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float kPopScale = 1.2f, kGrowingShare = 0.85f;

void PutInCorner(ui::Rect& rect, bool onRight, Vec2 inset) {
    const Vec2 corner(onRight ? 1 : 0, 0);
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition({onRight ? -inset.x : inset.x, inset.y});
}

}  // namespace

REGISTER(CharacterTutorial);

void CharacterTutorial::ShowTutorial(const Dialog& dialog, bool showTapToClose) {
    SetActive(!dialog.text.empty());
    const bool onRight = dialog.side == CharacterSide::Right;
    const auto height = static_cast<size_t>(dialog.height);
    PutInCorner(*character, onRight, characterInsets.at(height));
    character->node->SetLocalScale(Vec3(characterScales.at(height)));
    PutInCorner(*dialogBox, onRight, {boxInsets.at(height), boxHeights.at(height)});
    dialogText->SetText(std::string(dialog.text));
    tapToCloseText->SetActive(showTapToClose);
    ui::RebuildLayout(dialogBox);

    // Real time: the lesson on batting all but stops the clock.
    tween::Kill(this);
    dialogBox->node->SetLocalScale(Vec3(0));
    tween::NewSequence(this)
        .Append(tween::Scale(dialogBox, kPopScale, duration * kGrowingShare))
        .Append(tween::Scale(dialogBox, 1, duration * (1 - kGrowingShare)))
        .RealTime();
}

}  // namespace game
