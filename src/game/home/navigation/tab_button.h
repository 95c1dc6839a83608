#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Group;
}  // namespace engine::ui

namespace game {

/// One of several tabs or choices, whose panel keeps track of which is chosen.
class TabButton : public Behaviour {
public:
    void SetSelected(bool selected);
    bool IsSelected() const { return marker->ActiveSelf(); }

private:
    Ref<Node> marker;
    /// What fades while another is chosen.
    OptionalRef<ui::Group> face;

    REFLECT(TabButton, marker, face);
};

}  // namespace game
