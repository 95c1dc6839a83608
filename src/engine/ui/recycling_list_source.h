#pragma once

namespace engine::ui {

class RecycledCell;
class RecyclingList;

/// What a `RecyclingList` shows: how many cells, how long each is along the list, and a filled
/// cell for a data index, taken from `RecyclingList::TakeCell`.
class RecyclingListSource {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Units along the list's axis.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// `cellIndex` counts the cells that the list has asked for since its last reload.
    virtual RecycledCell& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;

protected:
    ~RecyclingListSource() = default;
};

}  // namespace engine::ui
