/*
 * Describes the list cell that shows one stadium row at a time and reports its tap through a
 * callback set from outside.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/recycled_cell.h"
#include "game/legacy/stadiums/stadium_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// A stadium's picture, name and lock in the stadium list.
class StadiumCellView : public ui::RecycledCell {
public:
    void SetData(const StadiumCellData& row);
    void CellButton_OnClick();
    void RefreshCellView() override;
    static bool IsStadiumUnlocked(const std::string& stadiumId);

    Ref<ui::Image> picture;
    Ref<ui::Label> nameText;
    Ref<Node> buttonUnlock, NewLabel;
    std::string stadiumId;
    // The row's flag as of the last SetData; RefreshCellView reads the unlock list instead and
    // leaves this as it is.
    bool isUnlocked = false;
    std::function<void(const std::string&)> cellButtonClicked;

private:
    StadiumCellData data;

    REFLECT(StadiumCellView, picture, nameText, buttonUnlock, NewLabel, CellButton_OnClick);
};

}  // namespace game
