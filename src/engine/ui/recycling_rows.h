#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/recycled_cell.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/recycling_list_source.h"

namespace engine::ui {

/// What a `RecyclingList` of one kind of cell shows, when every cell is as long as the next: a
/// list of rows, and a template that the list copies and recycles. `Fill` dresses a cell for its
/// row each time the list hands one out.
template <class Row, class Cell, int kCellSize>
class RecyclingRows : public Behaviour, public RecyclingListSource {
public:
    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(rows.size()); }
    float GetCellViewSize(RecyclingList&, int) override { return static_cast<float>(kCellSize); }
    RecycledCell& GetCellView(RecyclingList& list, int dataIndex, int) override {
        const Ref<Cell> cell = list.TakeCell(cellTemplate)->node->template Get<Cell>();
        Fill(*cell, rows.at(dataIndex));
        return *cell;
    }

    const std::vector<Row>& Rows() const { return rows; }
    Ref<RecyclingList> Scroller() const { return scroller; }

protected:
    virtual void Fill(Cell& cell, const Row& row) = 0;
    /// Takes the rows, and has the list show them from the start.
    void Show(std::vector<Row> newRows) {
        rows = std::move(newRows);
        scroller->SetSource(this);
    }

    std::vector<Row> rows;

private:
    Ref<RecyclingList> scroller;
    Ref<Cell> cellTemplate;

    REFLECT(RecyclingRows, scroller, cellTemplate);
};

}  // namespace engine::ui
