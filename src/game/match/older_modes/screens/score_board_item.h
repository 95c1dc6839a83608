#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// One batsman's row of the older score card.
class ScoreBoardItem : public Behaviour {
public:
    void SetPlayerName(const std::string& text);
    void SetWicketInfo(const std::string& text);
    void SetRuns(const std::string& text);
    void SetBalls(const std::string& text);
    void SetSixers(const std::string& text);
    void SetFours(const std::string& text);
    /// With one decimal.
    void SetStrikeRate(float rate);
    /// The row's check mark.
    void Toggle(bool on) { toggle->SetActive(on); }
    int GetId() const { return id; }
    void SetId(int value) { id = value; }

private:
    int id = 0;
    Ref<Node> toggle;
    Ref<ui::Label> playerName, wicketInfo, runs, balls, sixers, fours, strikerRate;

    REFLECT(ScoreBoardItem, toggle, playerName, wicketInfo, runs, balls, sixers, fours,
            strikerRate);
};

}  // namespace game
