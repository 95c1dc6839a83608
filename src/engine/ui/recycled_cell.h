#pragma once

#include "engine/scene/behaviour.h"

namespace engine::ui {

/// The root of one cell of a `RecyclingList`, which reuses it for another row once it has
/// scrolled out of view.
class RecycledCell : public Behaviour {
public:
    /// The row it shows, and which cell of the list it was when it was handed out.
    int dataIndex = -1, cellIndex = -1;

    /// The template it was copied from; set by the list, which reuses it only for that one.
    Ref<Node> madeFrom;

    /// Called on every cell in view by `RecyclingList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

private:
    REFLECT(RecycledCell);
};

}  // namespace engine::ui
