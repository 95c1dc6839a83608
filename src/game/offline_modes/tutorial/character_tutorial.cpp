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

void CharacterTutorial::ShowTutorial(const Dialog& dialog, bool showTapToClose,
                                     const Ref<Node>& keepClear) {
    SetActive(!dialog.text.empty());
    shown = dialog;
    clearOf = keepClear;
    dialogText->SetText(std::string(dialog.text));
    tapToCloseText->SetActive(showTapToClose);
    ui::RebuildLayout(dialogBox);
    Place();

    // Real time: the lesson on batting all but stops the clock.
    tween::Kill(this);
    const float size = BoxScale();
    dialogBox->node->SetLocalScale(Vec3(0));
    tween::NewSequence(this)
        .Append(tween::Scale(dialogBox, kPopScale * size, duration * kGrowingShare))
        .Append(tween::Scale(dialogBox, size, duration * (1 - kGrowingShare)))
        .RealTime();
}

void CharacterTutorial::LateUpdate() {
    // Another shape of window, or a row laid out again, moves the button under a box that was
    // clear of it; the picture that he stands in slides in with its page.
    if ((clearOf && shown.height == Height::Foot) || shown.standIn) Place();
}

void CharacterTutorial::Place() {
    const bool onRight = shown.side == CharacterSide::Right;
    const auto height = static_cast<size_t>(shown.height);
    const bool isStandingIn = shown.standIn && shown.standIn->ActiveInHierarchy();
    if (isStandingIn) {
        StandIn(*ui::Rect::Of(shown.standIn));
    } else {
        PutInCorner(*character, onRight, characterInsets.at(height));
        character->node->SetLocalScale(Vec3(characterScales.at(height)));
    }
    PutInCorner(*dialogBox, onRight,
                {isStandingIn ? boxInsetStandingIn : boxInsets.at(height), boxHeights.at(height)});
    // At the foot the box stands beside a bottom row of buttons; with one button in the middle of
    // the row it would stand on it. Measured at its full size, whatever its pop has reached.
    if (shown.height != Height::Foot || !clearOf || !clearOf->ActiveInHierarchy()) return;
    const Vec3 scale = dialogBox->node->LocalScale();
    dialogBox->node->SetLocalScale(Vec3(BoxScale()));
    StandClearOf(*ui::Rect::Of(clearOf));
    dialogBox->node->SetLocalScale(scale);
}

// The picture fits his own shape into its box, as he is drawn: he takes the same place and size,
// so that he stands over it exactly.
void CharacterTutorial::StandIn(const ui::Rect& picture) {
    const ui::Rect& stage = *ui::Rect::Of(node);
    const ui::Box box = picture.ScreenBox(), screen = stage.ScreenBox();
    if (box.IsEmpty() || screen.IsEmpty()) return;
    // Screen pixels to the canvas's units.
    const float unitsPerPixel = stage.Size().y / screen.Size().y;
    const Vec2 own = character->Size();
    const float scale = std::min(box.Size().x / own.x, box.Size().y / own.y) * unitsPerPixel;
    character->SetAnchors(Vec2(0), Vec2(0));
    character->SetPivot(Vec2(0.5f));
    character->SetAnchoredPosition((box.Center() - screen.min) * unitsPerPixel);
    character->node->SetLocalScale(Vec3(scale));
}

void CharacterTutorial::StandClearOf(const ui::Rect& button) {
    const ui::Box box = dialogBox->ScreenBox(), covered = button.ScreenBox();
    if (!box.Overlaps(covered) || dialogBox->Size().y <= 0) return;
    // Screen pixels to the canvas's units.
    const float unitsPerPixel = dialogBox->Size().y / box.Size().y;
    const Vec2 at = dialogBox->AnchoredPosition();
    dialogBox->SetAnchoredPosition(
        {at.x, at.y + (covered.max.y - box.min.y) * unitsPerPixel + clearance});
}

}  // namespace game
