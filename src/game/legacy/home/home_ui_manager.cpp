/*
 * Runs the classic home menu: it prepares the scene, swaps panels, answers the back key and passes
 * the mode buttons on to the scene router. Awake finds the tagged objects and does the first-run
 * setup; Start then fills the texts, checks for an update, sets the level locks and may open the
 * wheel or a requested list. Which panel is open is read from the panels' own active flags, and
 * choices that must last are kept in the preferences.
 */
#include "game/legacy/home/home_ui_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/state_savers.h"
#include "game/home/popups/generic_popup.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/classic_graphics.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/home/update_check.h"
#include "game/legacy/home/user_manager_home.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/share/rate_us_script.h"
#include "game/legacy/spin_wheel/gift_handler.h"
#include "game/legacy/spin_wheel/spin_wheel_handler.h"
#include "game/legacy/tournaments/tournaments_manager.h"
#include "game/match/score/score_texts.h"
#include "game/presentation/audio/bgm_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/presentation/audio/sfx_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace game {

using platform::Prefs;

REGISTER(HomeUIManager);

namespace {

// Set to 1 once the player has closed the update notice or followed it to the store.
constexpr auto kUpdateLaterKey = "PREFS_UPDATE_LATER";
constexpr auto kCommentaryLanguageKey = "PREFS_COMMENTARY_LANG";
/// A plain page that answers quickly, for the connectivity probe.
constexpr auto kProbePage = "http://example.com/";

const std::string& AppVersion() {
    return protocol::Settings::Current().appVersion;
}

}  // namespace

std::string HomeUIManager::WelcomeMessage() {
    return fmt::format(
        "Welcome to Skellan! Hope you will enjoy this game and also you can share your feedback to "
        "{}. Thank you!",
        protocol::Settings::Current().supportMail);
}

void HomeUIManager::Click() {
    // Silent unless the scene has an object tagged "sfx" and the sound manager exists; the object
    // itself is used just for this test.
    if (sfxObj && SFXManager::instance) SFXManager::instance->PlayButton();
}

void HomeUIManager::Awake() {
    txtVersion->SetText("V_" + AppVersion());
    // Looked up before the first-run block below, whose message and quality setup both go through
    // Click.
    sfxObj = FindByTag("sfx");
    bgmObj = FindByTag("bgm");
    plugObj = FindByTag("plug");
    Prefs::SetInt("PREFS_MYCAREER_LEVELANIM", 0);
    Prefs::SetInt("PREFS_MYC_CHARPOPUP_SHOWN", 0);
    // Brings the stored level into line with the experience before Start reads it for the locks.
    PreferenceUtility::SetCurrentXPLevel();
    // As at the live home: no pot is chosen here. A classic match leaves its practice pot in the
    // session, and the online buttons would search for a practice match on it.
    if (DataBankManager::Instance()) DataBankManager::Instance()->ResetSessionTournamentData();
    // Holds until the last line of the block stores 1, so the welcome, the clearing of the saved
    // states and the quality setup are not repeated at later visits. The flag is written after
    // ClearAllXMLStates, so the clearing cannot undo it.
    if (Prefs::GetInt(GameData::PREFS_CLEAR_STATES) == 0) {
        ShowMsgPopUp(WelcomeMessage());
        PreferenceUtility::ClearAllXMLStates();
        SetQuality();
        Prefs::SetInt(GameData::PREFS_CLEAR_STATES, 1);
    }
}

void HomeUIManager::SetQuality() {
    int level = ClassicGraphics::StoredLevel();
    // The first time, the device's own level replaces whatever StoredLevel gave; later the stored
    // level is applied again. A phone with 6 processors starts at Medium, which selects "Fast",
    // switches the fog off and stores 2.
    if (Prefs::GetInt(ClassicGraphics::kFirstSetUpKey) == 0) {
        Prefs::SetInt(ClassicGraphics::kFirstSetUpKey, 1);
        level = ClassicGraphics::FirstLevel();
    }
    // Goes through the button handlers, so that setup and a player's choice share one path,
    // including the store in Apply.
    switch (level) {
        case ClassicGraphics::kHigh: return SetGraphicsHighButton();
        case ClassicGraphics::kMedium: return SetGraphicsMedButton();
        case ClassicGraphics::kLow: return SetGraphicsLowButton();
        default: return;
    }
}

std::string HomeUIManager::ClassicLevelLine() {
    return fmt::format("{} · {}", PreferenceUtility::ClassicLevelName(),
                       PreferenceUtility::ClassicLevelProgress());
}

void HomeUIManager::Start() {
    // The top bar and the level line may be absent from the scene and are tested; the balance is
    // used untested and has to be assigned.
    if (topbarManager) topbarManager->UpdateTopBar();
    if (txtClassicLevel) txtClassicLevel->SetText(ClassicLevelLine());
    balance->Refresh();
    // Started just when nothing is playing, so that coming back to the home does not cut off music
    // already under way.
    if (bgmObj && BGMManager::instance && !BGMManager::instance->isPlaying()) {
        BGMManager::instance->PlayGameIntroLoop();
    }
    // The menus' tune is this home's music, round and round, however long the player stays.
    ORVA_SoundManager::LoopMenuTune();
    Prefs::SetInt("PREFS_HAWK_EYE", 0);
    Prefs::SetInt("PREFS_WAGON_WHEEL", 0);
    Prefs::SetInt("PREFS_COMMENTARY_POPUP_SHOWN", 1);
    Prefs::SetInt(kCommentaryLanguageKey, 1);
    CheckForUpdate();
    SetCareerImage();
    UnlockContentsBasedOnLevel();
    UnlockContentsBasedOnLevelOffline();
    ShowTutoial();
    EnableOfferAfterDelay();
    ShowGiftOffer();
    // The wheel opens by itself once a run, while it still has a spin to give.
    if (spinWheelHandler->SpinsLeft() > 0) CheckForSpin();
    // Reading the request also clears it, so it opens a list for one arrival and the next one
    // starts on the plain home.
    const List list = std::exchange(listOnArrival, List::None);
    if (list == List::None) return;
    PanelHome->SetActive(false);
    (list == List::Modes ? PanelModes : PanelTournament)->SetActive(true);
}

void HomeUIManager::CheckForUpdate() {
    // Both values come from the preferences and nothing is fetched here; "-1" is the fallback when
    // no version code has been stored.
    const std::string code = Prefs::GetString("PREFS_SERVER_VERSION_CODE", "-1");
    const std::string desc = Prefs::GetString("PREFS_NEW_VERSION_DESC", "");
    if (UpdateCheck::ShouldNotify(code, AppVersion(), Prefs::GetInt(kUpdateLaterKey) != 0)) {
        ShowUpdatePanel(desc);
    }
}

void HomeUIManager::Update() {
    if (!input::KeyReleased("Escape")) return;
    input::TakeKey("Escape");
    HandleBackKey();
}

// Closes at most one layer for each key press: a popup first, then an open panel, and last the
// exit question. With the settings open over the home, the first press closes them and the second
// asks about leaving; a third takes the question back, as its "no" does.
void HomeUIManager::HandleBackKey() {
    if (ClosePopupOnTop()) return;
    // Asks the panels themselves, so no separate record of the open one has to be kept in step.
    const auto open = [](const Ref<Node>& panel) { return panel->ActiveSelf(); };
    if (open(PanelTournament)) return OnTournamentBackButtonPressed();
    if (open(PanelModes)) return OnModesBackButtonPressed();
    if (open(PanelCredits)) return CloseCreditsPanel();
    if (open(PanelSocialIntegration)) return CloseSocialLoginPanel();
    if (open(PanelHelp)) return CloseHelpPanel();
    if (open(PanelStore)) return CloseStorePanel();
    if (open(PanelLeaderboard)) return CloseLeaderboardScreen();
    if (open(PanelUserProfile)) return CloseStatsPanel();
    if (open(PanelExitPopup)) return OnExitNoPressed();
    ShowExitPopup();
}

// Returns true when the key has been used up, which is not the same as something having closed:
// the waiting overlay, a busy gift and a forced update notice all take the key and stay. If they
// returned false, HandleBackKey would close a panel beneath them.
bool HomeUIManager::ClosePopupOnTop() {
    const auto open = [](const Ref<Node>& panel) { return panel->ActiveSelf(); };
    // In the order that they are drawn, the last on top: the shared notice over everything, then
    // the waiting overlay, the gift and the wheel, the settings, and the small popups.
    if (GenericPopup::instance && GenericPopup::instance->IsPopupActive()) {
        // The comma runs the close and then yields true; the returns below use the same form.
        return GenericPopup::instance->HidePopup(), true;
    }
    // Waiting cannot be cancelled from here, so the key is swallowed.
    if (userManager->IsLoading()) return true;
    // The first part fetches the handler; the condition itself is whether the panel is open.
    if (const Ref<GiftHandler> gift = giftPanel->Get<GiftHandler>(); open(giftPanel)) {
        if (gift->CanClose()) gift->CloseGiftPanel();
        return true;
    }
    // The wheel refuses while it turns and while it shows its prize.
    if (spinWheelHandler->IsOpen()) return spinWheelHandler->OnCloseSpin(), true;
    if (open(PanelSettingsPopup)) return CloseSettingsPopup(), true;
    if (open(PanelPopup)) return CloseMsgPopup(), true;
    if (ratePopup->node->ActiveSelf()) return ratePopup->OnCloseButtonClick(), true;
    if (open(Panel_Tutorial)) return Panel_Tutorial->SetActive(false), true;
    // As its ✕ does: the stored language stays.
    if (open(PanelCommentary)) return CloseSelectCommentary(), true;
    if (open(PanelMYCUnlockPopup)) return CloseMyCareerUnlockPopup(), true;
    if (open(PanelClearXML)) return CloseClearXMLPopup(), true;
    // A forced notice is left only by its update button.
    if (open(PanelUpdateAvailble)) {
        if (!isForcedUpdate) CloseUpdatePanel();
        return true;
    }
    // The tournament popups are asked here, ahead of the panels, so that the key closes the popup
    // and leaves the tournament list behind it open.
    if (tournamentManager->IsUnlockPopupActive()) {
        return tournamentManager->CloseUnlockPopup(), true;
    }
    if (tournamentManager->IsNotEnoughPopupActive()) {
        return tournamentManager->CloseNotEnoughPopup(), true;
    }
    // Nothing is on top, so the caller may go on to the panels.
    return false;
}

// Messages and popups.

void HomeUIManager::ShowMsgPopUp(const std::string& msg, bool isUpper) {
    Click();
    txtPopupMsg->SetText(isUpper ? text::Upper(msg) : msg);
    // All messages share this panel, so a second message replaces the text of one still showing.
    PanelPopup->SetActive(true);
}

void HomeUIManager::CloseMsgPopup() {
    Click();
    PanelPopup->SetActive(false);
}

void HomeUIManager::ShowClearXMLPopup() {
    PanelClearXML->SetActive(true);
}

void HomeUIManager::CloseClearXMLPopup() {
    PanelClearXML->SetActive(false);
}

void HomeUIManager::DontShowAgain() {
    Prefs::SetInt("CLEAR_SAVED_XML_WARNING", 1);
    CloseClearXMLPopup();
}

void HomeUIManager::ClearAllXMLS() {
    PreferenceUtility::ClearAllXMLStates();
    CloseClearXMLPopup();
}

void HomeUIManager::ShowMyCareerUnlockPopup() {
    txtMYCPopupMsg->SetText(
        fmt::format("YOU NEED TO BE IN LEVEL {} OR MORE \nTO UNLOCK MY CAREER MODE!",
                    GameData::MYCAREER_UNLOCK_LEVEL));
    PanelMYCUnlockPopup->SetActive(true);
}

void HomeUIManager::CloseMyCareerUnlockPopup() {
    PanelMYCUnlockPopup->SetActive(false);
}

void HomeUIManager::OpenSelectCommentary() {
    const int chosen = Prefs::GetInt(kCommentaryLanguageKey, 1);
    for (size_t i = 0; i < commentaryChoices.size(); ++i) {
        // Languages count from 1 and the marks from 0: a stored 2 lights commentaryChoices[1] and
        // puts the others out.
        commentaryChoices[i]->SetActive(static_cast<int>(i) + 1 == chosen);
    }
    PanelCommentary->SetActive(true);
}

void HomeUIManager::CloseSelectCommentary() {
    PanelCommentary->SetActive(false);
}

void HomeUIManager::OnCommentaryLangSelected(int lang) {
    // Any other number leaves the stored language alone and still closes the panel.
    if (lang == 1 || lang == 2) {
        Prefs::SetInt("PREFS_COMMENTARY_POPUP_SHOWN", 1);
        Prefs::SetInt(kCommentaryLanguageKey, lang);
    }
    CloseSelectCommentary();
}

void HomeUIManager::ShowUpdatePanel(const std::string& msg) {
    // The text itself decides: a description that starts with exactly "NOTE:" makes the update
    // forced. That changes the title, hides the close button, and makes ClosePopupOnTop hold the
    // back key.
    isForcedUpdate = msg.starts_with("NOTE:");
    txtUpdateTitle->SetText(isForcedUpdate ? "IMPORTANT UPDATE AVAILABLE!" : "UPDATE AVAILABLE");
    updateCloseButton->SetActive(!isForcedUpdate);
    txtUpdateAvailableMsg->SetText(msg);
    PanelUpdateAvailble->SetActive(true);
}

void HomeUIManager::CloseUpdatePanel() {
    Click();
    // CheckForUpdate hands this to UpdateCheck at the next arrival.
    Prefs::SetInt(kUpdateLaterKey, 1);
    PanelUpdateAvailble->SetActive(false);
}

void HomeUIManager::GoToStore() {
    Click();
    Prefs::SetInt(kUpdateLaterKey, 1);
    PreferenceUtility::OpenStore();
    // A forced notice is still there when the player returns from the store; an ordinary one goes
    // away.
    PanelUpdateAvailble->SetActive(isForcedUpdate);
}

// Panels.

void HomeUIManager::Swap(const Ref<Node>& hide, const Ref<Node>& show) {
    Click();
    // Either side may be null. The settings and the exit question pass null for the panel to hide,
    // so the home stays visible beneath them, and null for the panel to show when they close.
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

void HomeUIManager::OnTournamentSelected() {
    Swap(PanelHome, PanelTournament);
}
void HomeUIManager::OnTournamentBackButtonPressed() {
    Swap(PanelTournament, PanelHome);
}
void HomeUIManager::OnModesSelected() {
    Swap(PanelHome, PanelModes);
}
void HomeUIManager::OnModesBackButtonPressed() {
    Swap(PanelModes, PanelHome);
}
void HomeUIManager::OpenCreditsPanel() {
    Swap(PanelHome, PanelCredits);
}
void HomeUIManager::CloseCreditsPanel() {
    Swap(PanelCredits, PanelHome);
}
void HomeUIManager::OpenSocialLoginPanel() {
    Swap(PanelHome, PanelSocialIntegration);
}
void HomeUIManager::CloseSocialLoginPanel() {
    Swap(PanelSocialIntegration, PanelHome);
}
void HomeUIManager::OpenHelpPanel() {
    Swap(PanelHome, PanelHelp);
    // Sets the same scroll position at each opening, whatever the last reading left.
    helpScroll->SetVerticalPosition(1);
}
void HomeUIManager::CloseHelpPanel() {
    Swap(PanelHelp, PanelHome);
}
void HomeUIManager::OpenSettingsPopup() {
    Swap(nullptr, PanelSettingsPopup);
}
void HomeUIManager::CloseSettingsPopup() {
    Swap(PanelSettingsPopup, nullptr);
}
void HomeUIManager::OpenUserProfilePanel() {
    Swap(PanelHome, PanelUserProfile);
    // Filled at each opening instead of in Start, so the figures are those stored at that moment.
    FillStatistics();
}
void HomeUIManager::CloseStatsPanel() {
    Swap(PanelUserProfile, PanelHome);
}
void HomeUIManager::OpenStorePanel() {
    Swap(PanelHome, PanelStore);
}
void HomeUIManager::CloseStorePanel() {
    Swap(PanelStore, PanelHome);
}
void HomeUIManager::ShowExitPopup() {
    Swap(nullptr, PanelExitPopup);
}
void HomeUIManager::OnExitNoPressed() {
    Swap(PanelExitPopup, nullptr);
}
void HomeUIManager::OnExitYesPressed() {
    Swap(PanelExitPopup, nullptr);
    World::Current().RequestQuit();
}
void HomeUIManager::CloseLeaderboardScreen() {
    PanelLeaderboard->SetActive(false);
}

void HomeUIManager::FillStatistics() {
    // Pairs each label with the preference it shows, so a further whole-number statistic needs
    // just another row. The strike rate is worked out from two of them and is handled apart.
    const std::pair<Ref<ui::Label>, const char*> stats[] = {
        {txtMatchesPlayed, "S_MATCHES_PLAYED"},
        {txtMatchesWon, "S_MATCHES_WON"},
        {txtMatchesLost, "S_MATCHES_LOST"},
        {txtMatchesTied, "S_MATCHES_TIED"},
        {txtTournamentsWon, "S_TOURNAMENTS_WON"},
        {txtMoMAwards, "S_MOM_AWARDS"},
        {txtMoSAwards, "S_MOS_AWARDS"},
        {txtTotalRuns, "S_TOTAL_RUNS"},
        {txtTotalBalls, "S_TOTAL_BALLS"},
        {txtFours, "S_FOURS"},
        {txtSixers, "S_SIXERS"},
        {txtFifties, "S_FIFTIES"},
        {txtHundreds, "S_HUNDREDS"},
        {txtDoubleHundreds, "S_DOUBLE_HUNDREDS"},
        {txtBallsBowled, "S_BALLS_BOWLED"},
        {txtWicketsTaken, "S_WICKETS_TAKEN"},
        {txtMaidenOvers, "S_MAIDEN_OVERS"},
        {txtODIHighScore, "S_ODI_HIGH_SCORE"},
        {txtTestHighScore, "S_TEST_HIGH_SCORE"}};
    for (const auto& [label, key] : stats) label->SetText(std::to_string(Prefs::GetInt(key)));
    const int runs = Prefs::GetInt("S_TOTAL_RUNS"), balls = Prefs::GetInt("S_TOTAL_BALLS");
    // Without a ball faced there is nothing to divide by, and the label keeps its text. 45 runs
    // from 30 balls give 150; the 100.0 keeps the division from dropping the fraction.
    if (balls > 0) txtAvgStrikeRate->SetText(score_texts::StrikeRate(100.0 * runs / balls));
}

// Modes and features.

void HomeUIManager::LoadQuickMatchGame() {
    Click();
    LegacySceneRouter::OpenMatchmaking();
}

void HomeUIManager::LoadDressingRoom() {
    Click();
    LegacySceneRouter::LoadOrAnnounce("SceneLoadingDressingRoom");
}

void HomeUIManager::OpenChallenges() {
    Click();
    LegacySceneRouter::StartFormat(GameData::kFormatChallenges);
}

// A button of a mode sets that mode up, or says that it is still to come.
void HomeUIManager::OnMatchFormatSelected(int formatID) {
    Click();
    LegacySceneRouter::StartFormat(formatID);
}

void HomeUIManager::OnMultiplayerSelected(int formatId) {
    // Any other id is ignored without a click sound, since the click is made in
    // OnMatchFormatSelected.
    if (formatId == GameData::kFormatPlayerVsPlayer) OnMatchFormatSelected(formatId);
}

void HomeUIManager::OpenMultiplayer() {
    OnMatchFormatSelected(GameData::kFormatPlayerVsPlayer);
}

void HomeUIManager::OpenAuction() {
    // Tested before the format is started, so a guest is stopped with a message and no mode is set
    // up.
    if (IsGuestUser()) return ShowMsgPopUp("YOU NEED TO BE SIGNED IN TO ENTER AUCTION!", true);
    OnMatchFormatSelected(GameData::kFormatAuction);
}

void HomeUIManager::OnNewWorldCup50Selected(int formatId) {
    if (formatId != 26) return;
    // The level is tested first; from the unlock level on, OpenNewWorldCup50 makes the guest check
    // itself, with its own message.
    if (PreferenceUtility::GetCurXPLevel() >= GameData::NEW_WORLDCUP_50_UNLOCK_LEVEL) {
        return OpenNewWorldCup50();
    }
    if (IsGuestUser()) ShowMsgPopUp("YOU NEED TO BE SIGNED IN TO ACCESS NEW WORLD CUP!", true);
}

void HomeUIManager::OpenNewWorldCup50() {
    if (IsGuestUser())
        return ShowMsgPopUp("YOU NEED TO BE SIGNED IN TO ENTER NEW WORLD CUP!", true);
    OnMatchFormatSelected(26);
}

void HomeUIManager::OpenLiveEvents() {
    if (IsGuestUser()) ShowMsgPopUp("YOU NEED TO BE SIGNED IN TO PLAY LIVE EVENTS!", true);
}

void HomeUIManager::ShowLeaderboardScreen() {
    if (IsGuestUser()) ShowMsgPopUp("PLEASE LOGIN TO USE THIS FEATURE...", true);
}

void HomeUIManager::OnMyCareerSelected(int formatId) {
    log::Info("The career of format {} has no screen in this build", formatId);
}

void HomeUIManager::OpenMyCareer() {
    Click();
    OnMyCareerSelected(GameData::kFormatCareer);
    LegacySceneRouter::StartFormat(GameData::kFormatCareer);
}

void HomeUIManager::OnGoogleLeaderboardButtonClicked() {
    Click();
}

void HomeUIManager::OnGoogleAchievementsButtonClicked() {
    Click();
}

void HomeUIManager::PlayButtonClick() {
    Click();
}

void HomeUIManager::OpenUrl(const std::string& url) {
    platform::Services::GetDevice().OpenUrl(url);
}

// SetQuality calls the three graphics handlers too, so anything added to them also happens during
// the setup in Awake.
void HomeUIManager::SetGraphicsHighButton() {
    Click();
    ClassicGraphics::Apply(ClassicGraphics::kHigh);
}

void HomeUIManager::SetGraphicsMedButton() {
    Click();
    ClassicGraphics::Apply(ClassicGraphics::kMedium);
}

void HomeUIManager::SetGraphicsLowButton() {
    Click();
    ClassicGraphics::Apply(ClassicGraphics::kLow);
}

int HomeUIManager::GetQualityIndex(const std::string& name) {
    return ClassicGraphics::GetQualityIndex(name);
}

int HomeUIManager::GetProcessorCount() {
    return ClassicGraphics::GetProcessorCount();
}

// Clears the marks of a visit: the wheel may open by itself again, the gift can be taken again,
// and no list is waiting to be opened.
void HomeUIManager::StartVisit() {
    isSpinShown = false;
    giftOpened = false;
    listOnArrival = List::None;
}

bool HomeUIManager::IsGuestUser() {
    return ClassicPlayer::IsGuest();
}

// Gives a text of exactly 80 characters on success and an empty one on failure, so callers can
// test for emptiness alone. The request blocks the calling thread, with a stall limit of 10
// seconds.
std::string HomeUIManager::GetHtmlFromUri(const std::string& resource) {
    constexpr size_t kBlock = 80;
    const platform::HttpResponse response = platform::HttpClient::SendBlocking(
        {.url = resource, .stallLimit = std::chrono::seconds(10)});
    // Statuses 200 to 298 are accepted; a 404, like a failed connection, gives the empty text.
    if (response.IsConnectionError() || response.status < 200 || response.status > 298) return "";
    // The block is read whole, so any answer in range gives a text that is not empty.
    std::string block(kBlock, '\0');
    // Both counts are cut to what exists, so the block keeps its size. A body of 30 bytes replaces
    // the first 30 characters and leaves 50 zeros; one of 200 bytes gives its first 80.
    block.replace(0, std::min(kBlock, response.body.size()), response.body, 0, kBlock);
    return block;
}

bool HomeUIManager::IsInternetConnected() {
    // An accepted answer with an empty body still counts as connected, because the block then
    // holds 80 zeros and is not empty.
    return !GetHtmlFromUri(kProbePage).empty();
}

void HomeUIManager::SetCareerImage() {
    const std::string nation = Prefs::GetString("fyr2_CareerNationality");
    // Picture 0 serves a player without a stored nationality as well as one from any other nation.
    const size_t picture = nation == "IND" ? 1 : nation == "ENG" ? 2 : nation == "AUS" ? 3 : 0;
    // With too few sprites assigned, the image stays as the scene has it.
    if (picture < myCareerSprites.size()) myCareerImg->SetSprite(myCareerSprites[picture]);
}

void HomeUIManager::UnlockContentsBasedOnLevel() {
    const int level = PreferenceUtility::GetCurXPLevel();
    // Sets the labels both ways: shown below the unlock level, hidden from that level on.
    LevelLabel_Auction->SetActive(level < GameData::AUCTION_UNLOCK_LEVEL);
    LevelLabel_NewWC50->SetActive(level < GameData::NEW_WORLDCUP_50_UNLOCK_LEVEL);
}

void HomeUIManager::UnlockContentsBasedOnLevelOffline() {
    const int level = PreferenceUtility::GetCurXPLevel();
    // This pass only hides. The career label is handled nowhere else in the level checks, so below
    // its level it stays as the scene has it; the other two repeat what UnlockContentsBasedOnLevel
    // has already settled.
    if (level >= GameData::MYCAREER_UNLOCK_LEVEL) LevelLabel_MyCareer->SetActive(false);
    if (level >= GameData::AUCTION_UNLOCK_LEVEL) LevelLabel_Auction->SetActive(false);
    if (level >= GameData::NEW_WORLDCUP_50_UNLOCK_LEVEL) LevelLabel_NewWC50->SetActive(false);
}

void HomeUIManager::ShowTutoial() {
    // Needs a stored 1 exactly; otherwise the panel and the career button are left as they are.
    if (Prefs::GetInt("FYR2_ShowTutorial") != 1) return;
    Panel_Tutorial->SetActive(true);
    button_Career->SetActive(true);
}

void HomeUIManager::EnableOfferAfterDelay() {
    EnableSpinButton();
}

void HomeUIManager::EnableSpinButton() {
    Button_SpinWheel->SetActive(true);
}

void HomeUIManager::CheckForSpin() {
    // Two separate limits: the wheel has already opened by itself, or the stored count has reached
    // 3. Start also asks the wheel for its remaining spins before it comes here.
    if (isSpinShown || Prefs::GetInt("FYR2_SpinCount") >= 3) return;
    // Marked before the wheel opens, so a return to the home does not bring it up again.
    isSpinShown = true;
    spinWheelHandler->OnSpinIconClick();
}

void HomeUIManager::OpenGift() {
    // The store's tile leads here too, after the icon has been spent.
    if (giftOpened) return ShowMsgPopUp(kGiftTaken, true);
    Click();
    // The gift is taken when its box is opened, not when its panel is: closed unopened, it waits.
    const Ref<GiftHandler> gift = giftPanel->Get<GiftHandler>();
    // Set at each opening, replacing the callback of the last one. The home may be gone by the
    // time the box is opened, so the Ref is tested first; then the gift is marked as taken and the
    // button redrawn at once.
    gift->onOpened = [self = Ref<HomeUIManager>(this)] {
        if (!self) return;
        giftOpened = true;
        self->ShowGiftOffer();
    };
    // Opened last, with the callback already in place for the moment the box is opened.
    gift->EnableGiftPanel(topbarManager);
}

void HomeUIManager::ShowGiftOffer() {
    // A spent gift keeps its place in the row, so that the icons beside it stay where they were.
    buttonGift->Get<ui::Button>()->SetInteractable(!giftOpened);
    // The label is found by name, so the button must keep a child called "Text". Start calls this
    // as well, so a gift taken earlier still reads "OPENED" on coming back.
    buttonGift->Find("Text")->Get<ui::Label>()->SetText(giftOpened ? "OPENED" : "FREE GIFT");
}

}  // namespace game
