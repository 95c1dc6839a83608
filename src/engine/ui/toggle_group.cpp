/*
 * Finds its toggles afresh on each call, searching from the root because a toggle may name a group
 * elsewhere.
 */
#include "engine/ui/toggle_group.h"

namespace engine::ui {

REGISTER(ToggleGroup);

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members = node->Root()->GetAllInChildren<Toggle>(Inactive::Include);
    std::erase_if(
        members, [this](const Ref<Toggle>& toggle) { return toggle->JoinedGroup().Get() != this; });
    return members;
}

}  // namespace engine::ui
