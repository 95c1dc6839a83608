#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/recycling_list_source.h"
#include "game/legacy/tournaments/tournament_cell_data.h"
#include "game/prelude.h"

namespace engine::ui {
class RecyclingList;
}

namespace game {

class TournamentTeamCellView;

/// Feeds the strip of tournament pictures; a tap on one chooses nothing.
class TournamentTeamScrollController : public Behaviour, public ui::RecyclingListSource {
public:
    static constexpr float kCellSize = 256;

    int GetNumberOfCells(ui::RecyclingList& list) override;
    float GetCellViewSize(ui::RecyclingList& list, int dataIndex) override;
    ui::RecycledCell& GetCellView(ui::RecyclingList& list, int dataIndex, int cellIndex) override;
    void CellViewSelected(const std::string& /*id*/) {}

private:
    void Start() override;

    std::vector<TournamentTeamCellData> rows;
    Ref<ui::RecyclingList> scroller;
    Ref<TournamentTeamCellView> cellTemplate;
    std::string resourcesPath;

    REFLECT(TournamentTeamScrollController, scroller, cellTemplate, resourcesPath);
};

}  // namespace game
