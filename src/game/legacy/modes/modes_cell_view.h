#pragma once

#include <functional>

#include "engine/ui/recycled_cell.h"
#include "game/legacy/modes/modes_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// A card of the list of modes: its name, its picture and a badge.
class ModesCellView : public ui::RecycledCell {
public:
    std::function<void(int modeId)> cellButtonClicked;
    int modeId = 0;

    void SetData(const ModesCellData& data);
    void CellButton_OnClick();

private:
    ModesCellData row;
    Ref<ui::Label> modeNameText;
    Ref<ui::Button> buttonMode;
    /// Shows the mode's picture.
    Ref<ui::Image> modeIcon;
    Ref<Node> ComingSoon, NewLabel;

    REFLECT(ModesCellView, modeNameText, buttonMode, modeIcon, ComingSoon, NewLabel,
            CellButton_OnClick);
};

}  // namespace game
