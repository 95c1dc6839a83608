#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/recycling_list_source.h"
#include "game/legacy/modes/modes_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class RecyclingList;
}

namespace game {

class ModesCellView;
class ModesManager;

/// Feeds the list of modes of the home of old: each mode of `GameData::FYR_MODES` but the two
/// that have buttons of their own.
class ModesScrollController : public Behaviour, public ui::RecyclingListSource {
public:
    /// Each card is this wide.
    static constexpr float kCellSize = 390;

    int GetNumberOfCells(ui::RecyclingList& list) override;
    float GetCellViewSize(ui::RecyclingList& list, int dataIndex) override;
    ui::RecycledCell& GetCellView(ui::RecyclingList& list, int dataIndex, int cellIndex) override;
    void CellViewSelected(int id);

    const std::vector<ModesCellData>& Rows() const { return _data; }

private:
    void Awake() override;
    void Start() override;

    std::vector<ModesCellData> _data;
    Ref<ui::RecyclingList> scroller;
    Ref<ModesCellView> cellTemplate;
    Ref<ModesManager> modesManager;
    /// The folder of the mode pictures, which are named "icons/mode_" and the mode's id.
    std::string resourcesPath;
    Ref<Node> sfxObj;

    REFLECT(ModesScrollController, scroller, cellTemplate, modesManager, resourcesPath,
            CellViewSelected);
};

}  // namespace game
