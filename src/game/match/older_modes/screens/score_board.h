#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/match/score/score.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class ScoreBoardItem;

/// The older batting score card of one side's innings. In a two-player match it closes itself
/// after a short count.
class ScoreBoard : public Behaviour {
public:
    using SCOREBOARD_DISPLAY_COMPLETE_CALLBACK = std::function<void()>;
    static constexpr int BALLS_PER_OVER = 6;

    void Initialize(const Score::Team& team, int innings);
    void Show(bool enable, SCOREBOARD_DISPLAY_COMPLETE_CALLBACK callback);
    /// The OK button.
    void OnOK();
    void Reset();
    void SetTotal(int runs, int wickets, int overs, int balls);
    void SetTopPanel(int runs, int wickets, int overs, int balls);
    /// Writes the extras' row and returns their sum; none counts 0.
    int SetExtras(const Score::Extras* extras);
    void SetCountry(const std::string& country);
    void SetFlag(Asset<Sprite> flag);
    void SetInningsText(const std::string& text);

private:
    Routine CountDown();

    Ref<ui::Label> topPanelInnings, topPanelScore, topPanelCountry, txtSelectTimer;
    Ref<ui::Image> topPanelFlag;
    Ref<Node> content;
    Ref<ScoreBoardItem> scoreBoardItemInstance;
    /// The rows that close the card, whatever the batsmen.
    Ref<ScoreBoardItem> extrasItem, totalItem;
    std::vector<Ref<ScoreBoardItem>> scoreBoardItems;
    SCOREBOARD_DISPLAY_COMPLETE_CALLBACK scoreDisplayCallback;
    int COUNT_DOWN_TIME = 5, timeLeft = 5;
    RoutineHandle countDown;

    REFLECT(ScoreBoard, topPanelInnings, topPanelScore, topPanelCountry, txtSelectTimer,
            topPanelFlag, content, scoreBoardItemInstance, extrasItem, totalItem, COUNT_DOWN_TIME,
            OnOK);
};

}  // namespace game
