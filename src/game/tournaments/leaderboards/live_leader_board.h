#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

struct LiveLeaderBoardData;

/// The user's rank, the pot's time and the matches used, on the screen of a tournament match.
class LiveLeaderBoard : public Behaviour {
public:
    /// Asks for the live standings, and draws the whole widget when they come.
    void RefreshLeaderBoardData();
    void RefreshMatchCountUi();
    /// Slides the statistics in, or out again.
    void LiveLeaderBoardAnimation();

private:
    void Awake() override;
    void OnStandings(const std::optional<LiveLeaderBoardData>& standings);
    Routine RefreshTimeTeft();

    Ref<Node> rankParent;
    Ref<ui::Label> rankText, tournamentTimeLeftValue;
    std::vector<Ref<ui::Image>> matchesPlayed;
    Asset<Sprite> activeSprite, inactiveSprite;
    OptionalRef<ui::Label> versionNumberText;
    Ref<Node> statsParent;
    bool showing = false;
    RoutineHandle countdown;

    REFLECT(LiveLeaderBoard, rankParent, rankText, tournamentTimeLeftValue, matchesPlayed,
            activeSprite, inactiveSprite, versionNumberText, statsParent, LiveLeaderBoardAnimation);
};

}  // namespace game
