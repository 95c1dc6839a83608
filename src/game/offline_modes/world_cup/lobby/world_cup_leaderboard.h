#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class WorldCupLeaderboardEntity;
struct LeaderboardInfo;
struct TournamentUserStats;

/// The World Cup's leaderboard of this season or the last.
class WorldCupLeaderboard : public Behaviour {
private:
    void OnEnable() override;
    void OnCurrentTab(bool isOn);
    void OnPreviousTab(bool isOn);
    /// Nothing happens for the tab that is already shown.
    void OnLeaderboardButtonClicked(bool isCurrent);
    Routine Fetch(bool isCurrent);
    void Render(const LeaderboardInfo& board, const TournamentUserStats& own);
    Routine RefreshTime();

    std::vector<Ref<WorldCupLeaderboardEntity>> _entities;
    /// Below the list, for a user who ranks outside it.
    Ref<WorldCupLeaderboardEntity> _userEntity;
    Ref<Node> noLeaderboardGameObject, leaderboardGameObject;
    Ref<ui::Toggle> currentTab;
    Ref<ui::Label> startTimeText, endTimeText;
    bool _isCurrentLeaderboardShown = false;
    /// Set while the current season's rows are shown.
    std::optional<DateTime> seasonEnd;
    RoutineHandle fetching, countdown;

    REFLECT(WorldCupLeaderboard, _entities, _userEntity, noLeaderboardGameObject,
            leaderboardGameObject, currentTab, startTimeText, endTimeText, OnCurrentTab,
            OnPreviousTab);
};

}  // namespace game
