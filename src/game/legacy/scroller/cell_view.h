#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// One cell of a `CellScroller`, on the node of a cell template.
class CellView : public Behaviour {
public:
    /// The row it shows, and its place among the scroller's cells.
    int dataIndex = -1, cellIndex = -1;

    /// Called on every cell when the scroller is asked to refresh them.
    virtual void RefreshCellView() {}

    REFLECT(CellView);
};

}  // namespace game
