#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class HomeScreenSlideAnimation;
class PopupManager;
enum class AnalyticsEvent;

/// The buttons of the home screen, and its switch between the tradeable and the free side. It sits
/// on the main panel, so it is enabled again at each return from a sub-panel.
class HomeScreenUiController : public Behaviour {
public:
    static inline Ref<HomeScreenUiController> Instance;

    void SwitchRightSideButtonClicked(bool isVrd);
    void SetRightSide(bool isVrd);
    /// Whether the tradeable team may enter a tournament; if not, the player is told why.
    bool LocalMyTeamValidation();
    /// Starts the tutorial's last step, if that is the one that is due.
    void ShowOtherButtonsTutorial();
    void ShowBlocker(bool show);
    /// The main panel is on show, and neither moving nor about to be left.
    bool IsAtRest() const;

    // These choose the panel that the tournament scene opens on.
    static void SetTournamentPanel();
    static void SetLeaderboardPanel();
    static void SetWinningsPanel();

    void OnClick_Objectives();
    void OnClick_SpinWheel();
    void OnClick_DailyRewards();
    void OnClick_Play();
    void OnClick_Shop();
    void OnClick_MyTeam(bool _isThisVRDTeam);
    void OnClick_Tournaments();
    void OnClick_Leaderboard();
    void OnClick_MyWinnings();
    void OnClick_WorldCup();
    void OnClick_MarketPlace();
    void OnClick_Discord();
    void OnClick_Rental();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void StartDueTutorialStep();
    void OnShown();
    /// False if no other scene asked for a panel.
    bool OpenRequestedPanel();
    void ShowSideObjects(bool isVrd);
    void OpenLobby(void (*choosePanel)(), AnalyticsEvent event);

    Ref<PopupManager> popupManager;
    Ref<HomeScreenSlideAnimation> slideAnimation;
    Ref<Node> blocker;
    Ref<Node> vrdRightSide, nonVrdRightSide;
    Ref<Node> leaderboardButton, rentalButton, myWinningsButton;
    Ref<Node> rewardsButton, missionsButton, spinWheelButton;
    Ref<Node> myTeamButton, nvrdLeaderboardButton, helpButton;
    Ref<Node> marketplaceButtonShiny, discordButtonShiny;
    bool hasStarted = false;

    REFLECT(HomeScreenUiController, popupManager, slideAnimation, blocker, vrdRightSide,
            nonVrdRightSide, leaderboardButton, rentalButton, myWinningsButton, rewardsButton,
            missionsButton, spinWheelButton, myTeamButton, nvrdLeaderboardButton, helpButton,
            marketplaceButtonShiny, discordButtonShiny, SwitchRightSideButtonClicked, ShowBlocker,
            OnClick_Objectives, OnClick_SpinWheel, OnClick_DailyRewards, OnClick_Play, OnClick_Shop,
            OnClick_MyTeam, OnClick_Tournaments, OnClick_Leaderboard, OnClick_MyWinnings,
            OnClick_WorldCup, OnClick_MarketPlace, OnClick_Discord, OnClick_Rental);
};

}  // namespace game
