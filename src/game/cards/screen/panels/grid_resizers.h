#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/layout.h"
#include "game/prelude.h"

namespace game {

/// Shares the spare width of a grid of four cards equally between and around them.
class GridLayoutResizer : public Behaviour {
    void Start() override;

    Ref<ui::Grid> gridLayout;

    REFLECT(GridLayoutResizer, gridLayout);
};

/// Widens the cells of the grid on its node until its columns fill the width.
class AutoGridResizer : public Behaviour {
    void Start() override;

    REFLECT(AutoGridResizer);
};

}  // namespace game
