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
    /// Of the box beside him.
    enum class Height { Lower, Middle, Upper };

    struct Dialog {
        /// Without a text he stays away.
        std::string_view text;
        CharacterSide side = CharacterSide::Left;
        Height height = Height::Middle;
    };

    void ShowTutorial(const Dialog& dialog, bool showTapToClose);
    void HideTutorial() { SetActive(false); }

private:
    Ref<ui::Rect> character, dialogBox;
    Ref<ui::Label> dialogText;
    Ref<Node> tapToCloseText;
    /// The box's distance from his edge of the screen, and from the bottom at each height.
    float boxInset = 0;
    std::array<float, 3> boxHeights{};
    /// Of the box's pop, in real seconds.
    float duration = 0.3f;

    REFLECT(CharacterTutorial, character, dialogBox, dialogText, tapToCloseText, boxInset,
            boxHeights, duration);
};

}  // namespace game
