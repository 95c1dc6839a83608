#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// The coach, who stands in a bottom corner, and his speech box.
class CharacterTutorial : public Behaviour {
public:
    enum class CharacterSide { Left, Right };
    /// Of the box beside him. At the foot it stands low, beside a bottom row of buttons in the
    /// middle of the screen, and he partly past his corner, so that what is above them shows.
    enum class Height { Lower, Middle, Upper, Foot };

    struct Dialog {
        /// Without a text he stays away.
        std::string_view text;
        CharacterSide side = CharacterSide::Left;
        Height height = Height::Middle;
        /// A picture of him on the screen below, in which he stands, at its place and size, in
        /// place of his corner; his box then stands at his edge of the screen.
        Ref<Node> standIn;
    };

    /// At the foot, the box stands clear of `keepClear` (the button that he points at): where its
    /// place would cover it, as beside a bottom row of one button, it stands just above it.
    void ShowTutorial(const Dialog& dialog, bool showTapToClose, const Ref<Node>& keepClear = {});
    void HideTutorial() { SetActive(false); }

private:
    void LateUpdate() override;
    /// Puts him and his box in their corner, for the dialog on show.
    void Place();
    void StandClearOf(const ui::Rect& button);
    void StandIn(const ui::Rect& picture);
    float BoxScale() const { return boxScales.at(static_cast<size_t>(shown.height)); }

    Ref<ui::Rect> character, dialogBox;
    Ref<ui::Label> dialogText;
    Ref<Node> tapToCloseText;
    /// The box's distance from his edge of the screen, and from the bottom, at each height.
    std::array<float, 4> boxInsets{}, boxHeights{};
    /// His own distance from his corner at each height of the box: below 0 he stands partly
    /// past the edge.
    std::array<Vec2, 4> characterInsets{};
    /// His size at each height of the box: at the foot he is smaller, to stand clear of what is
    /// above the bottom row.
    std::array<float, 4> characterScales{1, 1, 1, 1};
    /// The box's size at each height: low, beside him, it is smaller, to leave clear what lies
    /// at the foot of the screen on its other side (the squad's double runs), at 4:3 too.
    std::array<float, 4> boxScales{1, 1, 1, 1};
    /// Of the box's pop, in real seconds.
    float duration = 0.3f;
    /// Units between the box and the button that it keeps clear of.
    float clearance = 24;
    /// The box's distance from his edge of the screen while he stands in a picture.
    float boxInsetStandingIn = 30;
    Dialog shown;
    Ref<Node> clearOf;

    REFLECT(CharacterTutorial, character, dialogBox, dialogText, tapToCloseText, boxInsets,
            characterInsets, characterScales, boxHeights, boxScales, duration, clearance,
            boxInsetStandingIn);
};

}  // namespace game
