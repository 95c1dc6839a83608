#pragma once

#include "game/tournaments/results/panels/result_panel.h"

namespace game {

/// The result of a practice match, in which nothing is at stake. A match of the single-player
/// game, which the practice tournament carries, is no practice: it shows that game's words, and
/// its next match is set up from that game's home.
class PanelResult_PracticeMode : public ResultPanel {
public:
    void OnClick_FindAnotherMatch();

private:
    void ShowDetails(const LevelOverData&) override;

    OptionalRef<ui::Label> title;
    std::vector<Ref<Node>> practiceOnly, singlePlayerOnly;

    REFLECT_DERIVED(PanelResult_PracticeMode, ResultPanel, title, practiceOnly, singlePlayerOnly,
                    OnClick_FindAnotherMatch);
};

}  // namespace game
