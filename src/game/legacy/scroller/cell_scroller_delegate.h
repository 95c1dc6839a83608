#pragma once

#include "engine/core/ref.h"

namespace game {

class CellScroller;
class CellView;

/// Tells a `CellScroller` how many rows it has, how long each is, and fills the cells.
class CellScrollerDelegate {
public:
    virtual ~CellScrollerDelegate() = default;
    virtual int GetNumberOfCells(CellScroller& scroller) = 0;
    /// Units along the scroller.
    virtual float GetCellViewSize(CellScroller& scroller, int dataIndex) = 0;
    /// A cell from `CellScroller::GetCellView`, filled with that row.
    virtual engine::Ref<CellView> GetCellView(CellScroller& scroller, int dataIndex,
                                              int cellIndex) = 0;
};

}  // namespace game
