/*
 * Multiplies its alpha into an appearance, and can turn touches off but not on.
 */
#include "engine/ui/group.h"

#include "engine/ui/runtime/elements.h"

namespace engine::ui {

REGISTER(Group);

void Group::Affect(Appearance& appearance) const {
    appearance.tint.a *= alpha;
    appearance.touchable &= touchable;
}

}  // namespace engine::ui
