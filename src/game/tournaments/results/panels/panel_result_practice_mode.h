#pragma once

#include "game/tournaments/results/panels/result_panel.h"

namespace game {

/// The result of a practice match, in which nothing is at stake. A match of the single-player
/// game, which the practice tournament carries, is no practice: it shows that game's words, its
/// innings as that game's statistics count it (the runs made, and the wickets that fell, which
/// the score mode took runs off for), and its next match is set up from that game's home.
class PanelResult_PracticeMode : public ResultPanel {
public:
    void OnClick_FindAnotherMatch();

private:
    void ShowDetails(const LevelOverData&) override;
    void ShowSinglePlayerInnings();

    OptionalRef<ui::Label> title;
    std::vector<Ref<Node>> practiceOnly, singlePlayerOnly;
    /// The single-player game's words, which say what the wickets cost.
    OptionalRef<ui::Label> singlePlayerNote;
    /// Its words before any cost is added to them.
    std::string plainNote;
    /// The name of the wickets' tile: the opponent's that were taken, or on the single-player
    /// road, where the user bowls no ball, his own that fell.
    OptionalRef<ui::Label> wicketsCaption;
    std::string takenCaption;

    REFLECT_DERIVED(PanelResult_PracticeMode, ResultPanel, title, practiceOnly, singlePlayerOnly,
                    singlePlayerNote, wicketsCaption, OnClick_FindAnotherMatch);
};

}  // namespace game
