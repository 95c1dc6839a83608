#pragma once

#include "game/tournaments/results/panels/result_panel.h"

namespace game {

/// The result of a practice match, in which nothing is at stake.
class PanelResult_PracticeMode : public ResultPanel {
public:
    void OnClick_FindAnotherMatch();

private:
    void ShowDetails(const LevelOverData&) override {}

    REFLECT_DERIVED(PanelResult_PracticeMode, ResultPanel, OnClick_FindAnotherMatch);
};

}  // namespace game
