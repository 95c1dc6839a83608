/*
 * Switches the marker at once and fades the face, if there is one, to full or half alpha.
 */
#include "game/home/navigation/tab_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/group.h"

namespace game {

REGISTER(TabButton);

void TabButton::SetSelected(bool selected) {
    marker->SetActive(selected);
    if (!face) return;
    // Ends a fade still under way, so that two quick changes do not pull the alpha both ways.
    tween::Kill(face);
    tween::Fade<ui::Group>(face, selected ? 1 : 0.5f, 0.1f);
}

}  // namespace game
