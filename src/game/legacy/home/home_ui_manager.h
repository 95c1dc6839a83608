#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace game {

class LocalBalance;
class RateUsScript;
class SpinWheelHandler;
class TopbarManager;
class TournamentsManager;
class UserManagerHome;

/// The home of the single-player game of old: its modes, its panels and popups, its statistics
/// and the first run's greeting. One full-screen panel shows at a time; popups lie over it.
class HomeUIManager : public Behaviour {
public:
    /// The first run's greeting, with the address for feedback.
    static std::string WelcomeMessage();
    static constexpr auto kGiftTaken =
        "YOU HAVE OPENED THE GIFT OF THIS VISIT. ANOTHER WAITS AT YOUR NEXT VISIT!";
    /// A run of the program is a new visit: the wheel may open by itself once more, and the gift
    /// box is offered again, and the home opens at its own panel. The game calls it as it starts,
    /// also when it starts again in-process.
    static void StartVisit();
    /// The home's lists that lead to a set-up screen.
    enum class List { None, Modes, Tournaments };
    /// The next home to open shows that list, as the set-up's back leaves it: to the list that
    /// it came from.
    static void ReturnTo(List list) { listOnArrival = list; }
    /// The level of this game, which its challenges' experience raises and its locked modes
    /// ask for: "CLASSIC LEVEL 0 · 20/350 XP".
    static std::string ClassicLevelLine();

    // Messages and popups.
    void ShowMsgPopUp(const std::string& msg, bool isUpper);
    void ShowMsgPopUp(const std::string& msg) { ShowMsgPopUp(msg, false); }
    void CloseMsgPopup();
    void ShowClearXMLPopup();
    void CloseClearXMLPopup();
    void DontShowAgain();
    void ClearAllXMLS();
    void ShowMyCareerUnlockPopup();
    void CloseMyCareerUnlockPopup();
    void OpenSelectCommentary();
    void CloseSelectCommentary();
    void OnCommentaryLangSelected(int lang);
    void ShowUpdatePanel(const std::string& msg);
    void CloseUpdatePanel();
    void GoToStore();

    // Panels.
    void OnTournamentSelected();
    void OnTournamentBackButtonPressed();
    void OnModesSelected();
    void OnModesBackButtonPressed();
    void OpenCreditsPanel();
    void CloseCreditsPanel();
    void OpenSocialLoginPanel();
    void CloseSocialLoginPanel();
    void OpenHelpPanel();
    void CloseHelpPanel();
    void OpenSettingsPopup();
    void CloseSettingsPopup();
    void OpenUserProfilePanel();
    void CloseStatsPanel();
    void OpenStorePanel();
    void CloseStorePanel();
    void OnExitNoPressed();
    void OnExitYesPressed();
    void ShowExitPopup();
    void CloseLeaderboardScreen();

    // Modes and features.
    void LoadQuickMatchGame();
    void LoadDressingRoom();
    void OpenChallenges();
    void OnMatchFormatSelected(int formatID);
    void OnMultiplayerSelected(int formatId);
    void OpenMultiplayer();
    void OpenAuction();
    void OnNewWorldCup50Selected(int formatId);
    void OpenNewWorldCup50();
    void OpenLiveEvents();
    void ShowLeaderboardScreen();
    void OnMyCareerSelected(int formatId);
    /// The career's own scene, once the build has it.
    void OpenMyCareer();
    void OnGoogleLeaderboardButtonClicked();
    void OnGoogleAchievementsButtonClicked();
    void PlayButtonClick();
    void SavePrefsForGameScene() {}
    void OpenUrl(const std::string& url);
    void SetGraphicsHighButton();
    void SetGraphicsMedButton();
    void SetGraphicsLowButton();
    static int GetQualityIndex(const std::string& name);
    static int GetProcessorCount();
    static bool IsGuestUser();
    /// Whether a plain web page answers; blocks the frame until it does or fails.
    static bool IsInternetConnected();
    /// One block of at most 80 characters of the answer's body, or "" for any failure.
    static std::string GetHtmlFromUri(const std::string& resource);
    void SetCareerImage();
    void UnlockContentsBasedOnLevel();
    void UnlockContentsBasedOnLevelOffline();
    void ShowTutoial();
    void EnableOfferAfterDelay();
    void EnableSpinButton();
    void CheckForSpin();
    /// Opens the gift box; one gift a run, and after it a word on when the next comes.
    void OpenGift();

    /// Whether the panel of that name is the one on show; for tests and the driver.
    bool IsOpen(const Ref<Node>& panel) const { return panel && panel->ActiveSelf(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Click();
    /// Hides one full-screen panel and shows another.
    void Swap(const Ref<Node>& hide, const Ref<Node>& show);
    void SetQuality();
    void CheckForUpdate();
    void ShowGiftOffer();
    void FillStatistics();
    /// Closes what lies on top, as its own close button would; with nothing over the home, asks
    /// whether to quit. A popup that can't be closed yet takes the key and does nothing.
    void HandleBackKey();
    /// The popups over the panels, topmost first; false when none is open.
    bool ClosePopupOnTop();

    Ref<Node> PanelHome, PanelTournament, PanelModes, PanelExitPopup, PanelSettingsPopup,
        PanelCredits, PanelHelp, PanelUserProfile, PanelStore, PanelPopup, PanelUpdateAvailble,
        PanelLeaderboard, PanelClearXML, PanelMYCUnlockPopup, PanelCommentary,
        PanelSocialIntegration, Panel_Tutorial;
    Ref<ui::ScrollView> helpScroll;
    Ref<ui::Label> txtPopupMsg, txtUpdateTitle, txtUpdateAvailableMsg, txtMYCPopupMsg, txtVersion;
    Ref<Node> updateCloseButton;
    Ref<Node> Button_SpinWheel, button_Career, buttonGift;
    Ref<Node> LevelLabel_MyCareer, LevelLabel_Auction, LevelLabel_NewWC50;
    Ref<ui::Image> myCareerImg;
    std::vector<Asset<Sprite>> myCareerSprites;
    Ref<ui::Label> txtMatchesPlayed, txtMatchesWon, txtMatchesLost, txtMatchesTied,
        txtTournamentsWon, txtMoMAwards, txtMoSAwards, txtTotalRuns, txtTotalBalls, txtFours,
        txtSixers, txtFifties, txtHundreds, txtDoubleHundreds, txtBallsBowled, txtWicketsTaken,
        txtMaidenOvers, txtODIHighScore, txtTestHighScore, txtAvgStrikeRate;
    OptionalRef<TopbarManager> topbarManager;
    /// Under the player's name.
    OptionalRef<ui::Label> txtClassicLevel;
    Ref<LocalBalance> balance;
    Ref<UserManagerHome> userManager;
    Ref<TournamentsManager> tournamentManager;
    Ref<SpinWheelHandler> spinWheelHandler;
    Ref<Node> giftPanel;
    Ref<RateUsScript> ratePopup;
    /// The marks of the commentary's languages, English first, of which the stored one shows.
    std::vector<Ref<Node>> commentaryChoices;

    static inline Ref<Node> sfxObj;
    Ref<Node> bgmObj, plugObj;
    bool isForcedUpdate = false;
    static inline bool isSpinShown = false;
    static inline bool giftOpened = false;
    static inline List listOnArrival = List::None;

    REFLECT(HomeUIManager, PanelHome, PanelTournament, PanelModes, PanelExitPopup,
            PanelSettingsPopup, PanelCredits, PanelHelp, PanelUserProfile, PanelStore, PanelPopup,
            PanelUpdateAvailble, PanelLeaderboard, PanelClearXML, PanelMYCUnlockPopup,
            PanelCommentary, PanelSocialIntegration, Panel_Tutorial, helpScroll, txtPopupMsg,
            txtUpdateTitle, txtUpdateAvailableMsg, txtMYCPopupMsg, txtVersion, updateCloseButton,
            Button_SpinWheel, button_Career, buttonGift, LevelLabel_MyCareer, LevelLabel_Auction,
            LevelLabel_NewWC50, myCareerImg, myCareerSprites, txtMatchesPlayed, txtMatchesWon,
            txtMatchesLost, txtMatchesTied, txtTournamentsWon, txtMoMAwards, txtMoSAwards,
            txtTotalRuns, txtTotalBalls, txtFours, txtSixers, txtFifties, txtHundreds,
            txtDoubleHundreds, txtBallsBowled, txtWicketsTaken, txtMaidenOvers, txtODIHighScore,
            txtTestHighScore, txtAvgStrikeRate, topbarManager, txtClassicLevel, balance,
            userManager, tournamentManager, spinWheelHandler, giftPanel, ratePopup,
            commentaryChoices, CloseMsgPopup, ShowClearXMLPopup, CloseClearXMLPopup, DontShowAgain,
            ClearAllXMLS, ShowMyCareerUnlockPopup, CloseMyCareerUnlockPopup, OpenSelectCommentary,
            CloseSelectCommentary, OnCommentaryLangSelected, CloseUpdatePanel, GoToStore,
            OnTournamentSelected, OnTournamentBackButtonPressed, OnModesSelected,
            OnModesBackButtonPressed, OpenCreditsPanel, CloseCreditsPanel, OpenSocialLoginPanel,
            CloseSocialLoginPanel, OpenHelpPanel, CloseHelpPanel, OpenSettingsPopup,
            CloseSettingsPopup, OpenUserProfilePanel, CloseStatsPanel, OpenStorePanel,
            CloseStorePanel, OnExitNoPressed, OnExitYesPressed, ShowExitPopup,
            CloseLeaderboardScreen, LoadQuickMatchGame, LoadDressingRoom, OpenChallenges,
            OnMatchFormatSelected, OnMultiplayerSelected, OpenMultiplayer, OpenAuction,
            OnNewWorldCup50Selected, OpenNewWorldCup50, OpenLiveEvents, ShowLeaderboardScreen,
            OnMyCareerSelected, OpenMyCareer, OnGoogleLeaderboardButtonClicked,
            OnGoogleAchievementsButtonClicked, PlayButtonClick, SavePrefsForGameScene, OpenUrl,
            SetGraphicsHighButton, SetGraphicsMedButton, SetGraphicsLowButton, SetCareerImage,
            UnlockContentsBasedOnLevel, UnlockContentsBasedOnLevelOffline, ShowTutoial,
            EnableOfferAfterDelay, EnableSpinButton, CheckForSpin, OpenGift);
};

}  // namespace game
