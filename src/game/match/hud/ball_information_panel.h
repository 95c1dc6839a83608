/*
 * Keeps the texts of an over's balls and the bowler's line above or beside them as one HUD panel.
 * The match reports balls and overs through the public calls, and both indices start at 0 because
 * they are left out of the reflected fields.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/match/hud/ball_information_item.h"
#include "game/match/match_enums.h"
#include "game/prelude.h"

namespace game {

/// The balls of one over as texts. It has six cells, and grows for extras.
class BallInformationPanel : public Behaviour {
public:
    void NextBall();
    void BallRuns(int runs, RunType runType);
    void BallWicket();
    void NextOver();
    void SetBowlerInfo(std::string text) { bowlerInfo->SetText(std::move(text)); }
    // Lends the panel's own list rather than a copy, so iterators into it don't outlast a change
    // in its size.
    const std::vector<Ref<BallInformationItem>>& GeBallInfoItems() const { return bowlingItems; }

private:
    void Awake() override;
    void AddItem(std::string text);
    void Write(int index, std::string text);

    Ref<ui::Label> bowlerInfo;
    Ref<Node> content;
    Ref<BallInformationItem> item;
    std::vector<Ref<BallInformationItem>> bowlingItems;
    int nextBallIndex = 0, currentBallIndex = 0;

    REFLECT(BallInformationPanel, bowlerInfo, content, item, bowlingItems);
};

}  // namespace game
