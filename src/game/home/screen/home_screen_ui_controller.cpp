/*
 * Runs the home screen's main panel: which economy side it shows, which tutorial step is due and
 * where each button leads. Each showing, whether from Start or a later enable, goes through
 * OnShown, which settles the side, then opens a panel requested through DataBankManager or plays
 * the slide-in. Buttons either switch to a sub-panel or leave for another scene. For the
 * tournament scene, the handlers first record in LobbyRequest which panel it should open on. The
 * blocker is raised before leaving for that scene, and IsAtRest reports false while it is up.
 */
#include "game/home/screen/home_screen_ui_controller.h"

#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/home_tutorial_cues.h"
#include "game/home/motion/staging.h"
#include "game/home/navigation/home_screen_slide_animation.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/popup_manager.h"
#include "game/home/screen/economy_side.h"
#include "game/home/screen/home_screen_indicator_controller.h"
#include "game/home/screen/tradeable_team.h"
#include "game/home/store/store_panel.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/lobby/lobby_request.h"

namespace game {

using enum ConversionCheckPoint;

REGISTER(HomeScreenUiController);

void HomeScreenUiController::Awake() {
    Instance = this;
    StartDueTutorialStep();
}

// Tests the later checkpoint first. With both KitBagOpen and WelcomeMainScreen set, the kit bag
// branch wins; with neither, the greeting is raised and points at the team button.
void HomeScreenUiController::StartDueTutorialStep() {
    if (IsSet(KitBagOpen)) {
        ShowOtherButtonsTutorial();
    } else if (IsSet(WelcomeMainScreen)) {
        HomeTutorialCues::TurnOnTutorialBeforeKitBag.Raise();
    } else {
        HomeTutorialCues::HiUserDialogue.Raise(myTeamButton);
    }
}

void HomeScreenUiController::ShowOtherButtonsTutorial() {
    // The full condition is tested here because this method is public and can be called without
    // StartDueTutorialStep. Once HelpContent is set, the cue is no longer raised.
    if (IsSet(WelcomeMainScreen) && IsSet(KitBagOpen) && IsSet(OpenByGems) &&
        !IsSet(ConversionCheckPoint::HelpContent)) {
        HomeTutorialCues::ExploreHelp.Raise(
            {rewardsButton, missionsButton, spinWheelButton, nvrdLeaderboardButton, helpButton});
    }
}

// The first showing waits for the start, by when the rest of the scene has woken.
void HomeScreenUiController::OnEnable() {
    // On the first enable hasStarted is still false and Start does the showing, so OnShown runs
    // once and not twice.
    if (hasStarted) OnShown();
}

void HomeScreenUiController::Start() {
    hasStarted = true;
    OnShown();
}

void HomeScreenUiController::OnDisable() {
    // The indicator controller may already be gone when this panel is disabled, hence the null
    // test.
    if (const auto badges = HomeScreenIndicatorController::Instance())
        badges->RemoveHomeScreenTimerEvents();
}

void HomeScreenUiController::OnShown() {
    // The tutorial's buttons belong to the free side, so that side is forced before SetRightSide
    // reads the choice.
    if (IsSet(IsTutorialEnabled)) EconomySide::Set(false);
    SetRightSide(EconomySide::IsVrd());
    // The slide-in plays only when no panel was requested, since a requested panel takes the place
    // of the main one.
    if (!OpenRequestedPanel()) slideAnimation->PlaySlideAnimation(true);
    HomeScreenIndicatorController::Instance()->UpdateStatus();
}

// The requests are static flags and are cleared as they are read, so the next return to this panel
// does not open the same one again. If both are set, the store's section is still chosen but the
// profile opens, because it is assigned last.
bool HomeScreenUiController::OpenRequestedPanel() {
    DataBankManager::IsPlayPanelsOpen = false;
    const bool wantsStore = std::exchange(DataBankManager::IsShopOpen, false);
    const bool wantsProfile = std::exchange(DataBankManager::IsPlayerProfile, false);
    if (wantsStore) {
        StorePanel::SetSection(popupManager->panel_Store, DataBankManager::IsShopOpen_Gems
                                                              ? ShopCategory::Gems
                                                              : ShopCategory::Coins);
    }
    Ref<Node> panel;
    if (wantsStore) panel = popupManager->panel_Store;
    if (wantsProfile) panel = popupManager->panel_ProfileInfo;
    if (panel) menu::SwitchTo(panel);
    return static_cast<bool>(panel);
}

void HomeScreenUiController::SetRightSide(bool isVrd) {
    ShowSideObjects(isVrd);
    slideAnimation->SetData(isVrd);
}

// The two lists are exact opposites: with isVrd true, the first four parts show and the other five
// hide. A button in neither list, such as helpButton, keeps its state on both sides.
void HomeScreenUiController::ShowSideObjects(bool isVrd) {
    for (const auto& part : {vrdRightSide, leaderboardButton, rentalButton, myWinningsButton})
        part->SetActive(isVrd);
    for (const auto& part :
         {nonVrdRightSide, rewardsButton, missionsButton, spinWheelButton, nvrdLeaderboardButton})
        part->SetActive(!isVrd);
}

void HomeScreenUiController::SwitchRightSideButtonClicked(bool isVrd) {
    // Clicking the side already on show must not log a switch or replay the animation.
    if (EconomySide::IsVrd() == isVrd) return;
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::HomeSwitchBetweenVrdAndNvrd);
    // The new side is stored at once, but the objects change in the animation's callback, so the
    // old side's buttons stay in place until then. A second click for the same side meanwhile
    // stops at the test above.
    EconomySide::Set(isVrd);
    slideAnimation->SwitchAnimation(false, isVrd, WhileAlive(this, [this, isVrd] {
                                        ShowSideObjects(isVrd);
                                        staging::Restart(marketplaceButtonShiny);
                                        staging::Restart(discordButtonShiny);
                                        slideAnimation->PlaySlideAnimation(true);
                                    }));
}

// More than a test: on success it also clears the lobby requests and sets the game mode to VRD. On
// refusal both stay untouched, and the popup's button can lead to OnClick_MarketPlace.
bool HomeScreenUiController::LocalMyTeamValidation() {
    const bool qualifies = TradeableTeam::Check(
        "Hold on! You need a tradeable batsman and bowler to join the tournament.\nGet them on "
        "Kelvane to join the fun!",
        "Hold on! You need a tradeable batsman and bowler to join the tournament.",
        WhileAlive(this, &HomeScreenUiController::OnClick_MarketPlace));
    if (qualifies) SetTournamentPanel();
    return qualifies;
}

void HomeScreenUiController::ShowBlocker(bool show) {
    blocker->SetActive(show);
}

bool HomeScreenUiController::IsAtRest() const {
    return IsRunning() && !blocker->ActiveSelf();
}

// Sets no lobby flag: the tournament panel is the one left when neither the leaderboard nor the
// winnings is requested.
void HomeScreenUiController::SetTournamentPanel() {
    LobbyRequest::ClearAll();
    DataBankManager::Instance()->SetGameMode(GameMode::VRD);
}

void HomeScreenUiController::SetLeaderboardPanel() {
    // Clearing first keeps the requests exclusive, so an earlier choice of the winnings cannot
    // compete with this one.
    LobbyRequest::ClearAll();
    LobbyRequest::Set(keys_Playerprefs::key_canLoadLeaderboard);
}

void HomeScreenUiController::SetWinningsPanel() {
    LobbyRequest::ClearAll();
    LobbyRequest::Set(keys_Playerprefs::key_CanLoadWinning);
}

void HomeScreenUiController::OnClick_Objectives() {
    if (menu::Opens(AnalyticsEvent::home_click_objectives))
        menu::SwitchTo(popupManager->panel_Objectives);
}

void HomeScreenUiController::OnClick_SpinWheel() {
    if (menu::Opens(AnalyticsEvent::home_click_spinwheel))
        menu::SwitchTo(popupManager->panel_SpinWheelPopup);
}

void HomeScreenUiController::OnClick_DailyRewards() {
    if (menu::Opens(AnalyticsEvent::home_click_dailyReward))
        menu::SwitchTo(popupManager->panel_DailyLoginReward);
}

void HomeScreenUiController::OnClick_Play() {
    if (menu::Opens(AnalyticsEvent::home_click_next_tournament))
        menu::SwitchTo(popupManager->panel_GameModes);
}

void HomeScreenUiController::OnClick_Shop() {
    if (!menu::Opens(AnalyticsEvent::home_click_shop)) return;
    // The section is chosen before the switch, so the store does not appear on the section of an
    // earlier visit.
    StorePanel::SetSection(popupManager->panel_Store, ShopCategory::Free);
    menu::SwitchTo(popupManager->panel_Store);
}

void HomeScreenUiController::OnClick_MyTeam(bool _isThisVRDTeam) {
    if (!menu::Opens(AnalyticsEvent::home_click_myteam)) return;
    // Resets the filter's team mode before the card screen opens, so a mode left from an earlier
    // visit does not carry over.
    CardScreen_UIController::instance->selectedFillter.curretnTeamMode = GameMode::None;
    CardScreen_UIController::instance->OnClick_TeamFromHome(_isThisVRDTeam);
}

void HomeScreenUiController::OnClick_Tournaments() {
    // The team is checked only after the click is accepted, and the check itself selects the
    // tournament panel. The blocker comes last, so a refused player can still use the screen.
    if (!menu::Clicks(AnalyticsEvent::home_click_next_tournament) || !LocalMyTeamValidation())
        return;
    ShowBlocker(true);
    menu::LeaveFor(scene_names::kTournaments);
}

void HomeScreenUiController::OnClick_Leaderboard() {
    OpenLobby(&SetLeaderboardPanel, AnalyticsEvent::home_click_leaderboard);
}

void HomeScreenUiController::OnClick_MyWinnings() {
    OpenLobby(&SetWinningsPanel, AnalyticsEvent::home_click_mywinnings);
}

// Common path for lobby panels that need no team check. The panel is chosen before leaving,
// because the next scene reads the request. choosePanel is a plain function pointer, so it can
// take only static methods or free functions.
void HomeScreenUiController::OpenLobby(void (*choosePanel)(), AnalyticsEvent event) {
    if (!menu::Clicks(event)) return;
    ShowBlocker(true);
    choosePanel();
    menu::LeaveFor(scene_names::kTournaments);
}

void HomeScreenUiController::OnClick_WorldCup() {
    if (!menu::IsOnline()) return;
    ORVA_SoundManager::Play_ButtonClick();
    menu::LeaveFor(scene_names::kWorldCup);
}

void HomeScreenUiController::OnClick_MarketPlace() {
    if (menu::Clicks(AnalyticsEvent::home_click_marketplace))
        DataBankManager::Instance()->Open_MarketPlace();
}

void HomeScreenUiController::OnClick_Discord() {
    if (menu::Clicks(AnalyticsEvent::home_click_discord))
        DataBankManager::Instance()->Open_DiscordPage();
}

void HomeScreenUiController::OnClick_Rental() {
    if (menu::Clicks(AnalyticsEvent::home_click_rental))
        DataBankManager::Instance()->Open_RentalPlace();
}

}  // namespace game
