#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class TopbarManager;

/// Reports a challenge's success or failure, and what its runs earned: coins and experience,
/// paid on going on or home, never on a restart, which costs an energy unit instead.
class EndChallengeScreen : public Behaviour {
public:
    using END_CHALLENGE_SCREEN_CALLBACK = std::function<void()>;
    static constexpr auto kEnergyKey = "PREFS_TOTAL_ENERGY",
                          kEnergyTimeKey = "PREFS_LAST_SAVED_ENERGY_TIME";
    static constexpr int kStartingEnergy = 5;

    void RegisterCallback(END_CHALLENGE_SCREEN_CALLBACK callback);
    /// "SUCCESS" shows the completed panel, anything else the failed one.
    void SetMessage(const std::string& msg);
    /// 10 coins a run, and the runs times the difficulty in experience; nothing for fewer than
    /// none.
    void SetChallengeRewards(int curChallengeId, int challengeRuns, int difficulty);
    void SetMyCareerRewards(int curChallengeId, int challengeRuns, int difficulty) {
        SetChallengeRewards(curChallengeId, challengeRuns, difficulty);
    }
    void Show(bool show);
    void OnOK();
    void OnHome();
    void OnRestart();
    int CoinsEarned() const { return coinsEarned; }
    int XpsEarned() const { return xpsEarned; }

private:
    void CheckEnergyAndLoadChallenge();
    void PayRewards() const;

    Ref<Node> PanelCompleted, PanelFailed, PanelTopBar, PanelEnergy;
    Ref<TopbarManager> topBar;
    Ref<ui::Label> message, txtCoinsEarned, txtXPSEarned;
    int coinsEarned = 0, xpsEarned = 0;
    /// Where a restart leads: the match scene, which starts from the stored match settings; the
    /// live match, which meets the computer anew, restarts through the road's two sides.
    std::string restartScene = "SceneLoadingMatch";
    END_CHALLENGE_SCREEN_CALLBACK callback;

    REFLECT(EndChallengeScreen, PanelCompleted, PanelFailed, PanelTopBar, PanelEnergy, topBar,
            message, txtCoinsEarned, txtXPSEarned, coinsEarned, xpsEarned, restartScene, SetMessage,
            Show, OnOK, OnHome, OnRestart);
};

}  // namespace game
