/*
 * Connects the settings panel to the stored preferences: Awake fills the controls from them, and
 * the handlers write the player's changes back, in several cases also applying them to running
 * sounds or the tutorial. While code sets the controls, the filling flag is raised, and the toggle
 * handlers that test it neither click nor save. In a match the panel stops time when it is
 * enabled, and CloseSettings sets the time scale back. The choosers count positions from 1, but
 * the batting control is stored from 0.
 */
#include "game/legacy/settings/settings_ui_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/legacy/home/classic_graphics.h"
#include "game/legacy/tutorial/tutorial_controller.h"
#include "game/match/saved/match_state_saver.h"
#include "game/presentation/audio/bgm_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/presentation/audio/sfx_manager.h"
#include "game/presentation/audio/stored_volume.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/replays/hawk_eye_view.h"
#include "game/presentation/replays/wagon_wheel_view.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(SettingsUIManager);

namespace {

constexpr Color kChosen = kWhite;
constexpr Color kNotChosen{0.45f, 0.5f, 0.6f, 1};
constexpr float kToastSeconds = 2;

constexpr float kCrowdVolume = 0.4f;

// A switch that was never stored counts as on.
bool On(const char* key) {
    return Prefs::GetInt(key, 1) != 0;
}

/// A classic volume, 0 to 1.
float StoredVolume(const char* key, float fallback) {
    return GameData::StoredInRange(key, fallback, 0.0f, 1.0f);
}

}  // namespace

// Silent in a scene that has no object tagged for sound effects or no manager for them.
void SettingsUIManager::Click() {
    if (sfxObj && SFXManager::instance) SFXManager::instance->PlayButton();
}

void SettingsUIManager::Awake() {
    ToastText->SetText("");
    // The tagged objects are found before anything else, since SetQuality below can reach Click,
    // which tests one of them.
    sfxObj = FindByTag("sfx");
    bgmObj = FindByTag("bgm");
    commObj = FindByTag("comm");
    if (commObj) commManager = commObj->Get<CommentryManager>();
    if (isGameScene) {
        ButtonResetMatches->SetActive(false);
        // During a match the stored level is only shown on the buttons; elsewhere SetQuality also
        // applies it.
        ColourGraphics(ClassicGraphics::StoredLevel());
    } else {
        ButtonResetMatches->SetActive(true);
        SetQuality();
    }
    SetCrowdVolume();
    InitSettingsUI();
}

void SettingsUIManager::OnEnable() {
    // Starts blank, whatever message was showing when the panel was closed.
    ToastText->SetText("");
    if (isGameScene) Time::SetScale(0);
    // The tutorial switch cannot be changed in the career format.
    toggleTutorials->SetInteractable(GameData::MatchFormat() != GameData::kFormatCareer);
    filling = true;
    toggleTutorials->SetOnSilently(On("PREFS_TUTORIALS"));
    ShowCommentaryLanguage();
    filling = false;
}

// The language is chosen on the home, so the tab shows it afresh at each opening: 2 is Hindi,
// anything else English.
void SettingsUIManager::ShowCommentaryLanguage() {
    const bool hindi = Prefs::GetInt("PREFS_COMMENTARY_LANG", 1) == 2;
    toggleEnglish->SetOnSilently(!hindi);
    toggleHindi->SetOnSilently(hindi);
}

void SettingsUIManager::Update() {
    // Escape acts on release and goes through CloseSettings, so time runs again as well.
    if (!input::KeyReleased("Escape") || !node->ActiveInHierarchy()) return;
    input::TakeKey("Escape");
    CloseSettings();
}

void SettingsUIManager::ColourGraphics(int level) {
    for (size_t i = 0; i < graphicsButtons.size(); ++i) {
        // Levels count from 1 and buttons from 0: level 1 lights button 0. A level without a
        // button leaves them all unlit.
        graphicsButtons[i]->SetColor(static_cast<int>(i) + 1 == level ? kChosen : kNotChosen);
    }
}

void SettingsUIManager::SetQuality() {
    int level = ClassicGraphics::StoredLevel();
    ColourGraphics(level);
    std::string info;
    // This branch runs once, as the key is set to 1 at the start of it. The level then comes from
    // FirstLevel instead of the stored one, and the message appears with fewer than five
    // processors: 4 shows it, 5 does not. On later runs the text is cleared and the stored level
    // is applied again.
    if (Prefs::GetInt(ClassicGraphics::kFirstSetUpKey) == 0) {
        Prefs::SetInt(ClassicGraphics::kFirstSetUpKey, 1);
        const int processors = GetProcessorCount();
        if (processors < 5) info = GRAPHICS_MSG;
        level = ClassicGraphics::FirstLevel();
    }
    // A desktop is a device like any other: the player's level stands.
    txtGraphicsInfo->SetText(info);
    ApplyLevel(level);
}

// Goes through the button handlers, so the level is applied and its button lit together. An
// unknown level changes nothing.
void SettingsUIManager::ApplyLevel(int level) {
    switch (level) {
        case ClassicGraphics::kHigh: return SetGraphicsHighButton();
        case ClassicGraphics::kMedium: return SetGraphicsMedButton();
        case ClassicGraphics::kLow: return SetGraphicsLowButton();
        default: return;
    }
}

void SettingsUIManager::SetGraphicsHighButton() {
    Click();
    ClassicGraphics::Apply(ClassicGraphics::kHigh);
    ColourGraphics(ClassicGraphics::kHigh);
}

void SettingsUIManager::SetGraphicsMedButton() {
    Click();
    ClassicGraphics::Apply(ClassicGraphics::kMedium);
    ColourGraphics(ClassicGraphics::kMedium);
}

void SettingsUIManager::SetGraphicsLowButton() {
    Click();
    ClassicGraphics::Apply(ClassicGraphics::kLow);
    ColourGraphics(ClassicGraphics::kLow);
}

int SettingsUIManager::GetQualityIndex(const std::string& name) {
    return ClassicGraphics::GetQualityIndex(name);
}

int SettingsUIManager::GetProcessorCount() {
    return ClassicGraphics::GetProcessorCount();
}

void SettingsUIManager::Show(const Chooser& chooser, int position) {
    // Position 1 is entry 0. Position 0 wraps to a huge unsigned number, fails both checks and
    // leaves the picture and name as they were. The two lists are checked apart, so a picture
    // without a name can still be shown.
    const auto at = static_cast<size_t>(position - 1);
    if (at < chooser.images.size()) chooser.image->SetSprite(chooser.images[at]);
    if (at < chooser.names.size()) chooser.name->SetText(chooser.names[at]);
}

// Wraps round at both ends: with three pictures, a step on from 3 gives 1, and a step back from 1
// gives 3. The result is returned, not stored, so the caller has to keep and save it.
int SettingsUIManager::Step(const Chooser& chooser, int position, int by) {
    const auto count = static_cast<int>(chooser.images.size());
    position += by;
    if (position > count) position = 1;
    if (position < 1) position = count;
    Show(chooser, position);
    return position;
}

int SettingsUIManager::StoredChoice(const Chooser& chooser, const char* key, int fallback) {
    // The range runs from 1 to the number of pictures, the same numbering that Step uses.
    return GameData::StoredInRange(key, fallback, 1, static_cast<int>(chooser.images.size()));
}

void SettingsUIManager::InitSettingsUI() {
    filling = true;
    toggleGraphics->SetOnSilently(true);
    ShowCommentaryLanguage();
    const int control = GameData::StoredInRange("PREFS_JOYSTICK_CONTROLS", 0, 0,
                                                static_cast<int>(battingControl.images.size()) - 1);
    // Stored from 0 but shown from 1: a stored 0 is the first picture. The batting handlers take
    // the 1 off again when they save.
    curBattingControlId = control + 1;
    Show(battingControl, curBattingControlId);
    curBatsmanCamId = StoredChoice(batsmanCam, "PREFS_BATSMAN_CAM_ID", 1);
    curBowlerCamId = StoredChoice(bowlerCam, "PREFS_BOWLER_CAM_ID", 2);
    Show(batsmanCam, curBatsmanCamId);
    Show(bowlerCam, curBowlerCamId);
    // A scene may leave out any of the sliders, so each is tested before use.
    if (sfxSlider) sfxSlider->SetValue(StoredVolume("PREFS_SFX_VOL", 1));
    if (bgmSlider) bgmSlider->SetValue(StoredVolume(kClassicMusicKey, 1));
    // The fallback is the one SetCrowdVolume uses, so the slider and the sound agree before
    // anything is stored.
    if (crowdSlider) crowdSlider->SetValue(StoredVolume("PREFS_CROWD_VOL", kCrowdVolume));
    if (commentarySlider) commentarySlider->SetValue(StoredVolume("PREFS_COMM_VOL", 1));
    // Pairs each switch with its key; one loop then gives them all the same treatment, on by
    // default.
    const std::pair<Ref<ui::Toggle>, const char*> switches[] = {
        {toggleReplay, "PREFS_ACTION_REPLAY"},
        {toggleTutorials, "PREFS_TUTORIALS"},
        {toggleHawkeye, "PREFS_HAWK_EYE"},
        {toggleWagonwheel, "PREFS_WAGON_WHEEL"},
        {toggleBallTrail, "PREFS_ENABLE_BALLTRAIL"},
        {toggleCheerLeaders, "PREFS_ENABLE_CHEERLEADERS"}};
    for (const auto& [toggle, key] : switches) {
        toggle->SetInteractable(true);
        toggle->SetOnSilently(On(key));
    }
    // This toggle reads the same key as the batting chooser: 0 is off, anything else on.
    toggleJoystick->SetOnSilently(control != 0);
    filling = false;
}

// Shows the panel that has the same index as the first tab that is on, and hides the rest. The two
// arrays must therefore keep the same order. If no tab is on, the panels stay as they are.
void SettingsUIManager::UpdateUI() {
    if (filling) return;
    Click();
    const Ref<ui::Toggle> tabs[] = {toggleGraphics, toggleAudio, toggleCommentary, toggleCamera,
                                    toggleMisc};
    const Ref<Node> panels[] = {PanelGraphics, PanelAudio, PanelCommentary, PanelCamera, PanelMisc};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        if (!tabs[i]->IsOn()) continue;
        for (size_t j = 0; j < std::size(panels); ++j) panels[j]->SetActive(i == j);
        return;
    }
}

void SettingsUIManager::OnBatsmanNextCamSelected() {
    Click();
    curBatsmanCamId = Step(batsmanCam, curBatsmanCamId, 1);
    // Saved as the position from 1, which is how StoredChoice reads it at the next opening; the
    // other three camera handlers do the same.
    Prefs::SetInt("PREFS_BATSMAN_CAM_ID", curBatsmanCamId);
}

void SettingsUIManager::OnBatsmanPrevCamSelected() {
    Click();
    curBatsmanCamId = Step(batsmanCam, curBatsmanCamId, -1);
    Prefs::SetInt("PREFS_BATSMAN_CAM_ID", curBatsmanCamId);
}

void SettingsUIManager::OnBowlerNextCamSelected() {
    Click();
    curBowlerCamId = Step(bowlerCam, curBowlerCamId, 1);
    Prefs::SetInt("PREFS_BOWLER_CAM_ID", curBowlerCamId);
}

void SettingsUIManager::OnBowlerPrevCamSelected() {
    Click();
    curBowlerCamId = Step(bowlerCam, curBowlerCamId, -1);
    Prefs::SetInt("PREFS_BOWLER_CAM_ID", curBowlerCamId);
}

void SettingsUIManager::OnBattingNextSelected() {
    Click();
    curBattingControlId = Step(battingControl, curBattingControlId, 1);
    // One less than the position, since this key counts from 0: the second picture is saved as 1.
    Prefs::SetInt("PREFS_JOYSTICK_CONTROLS", curBattingControlId - 1);
}

void SettingsUIManager::OnBattingPrevSelected() {
    Click();
    curBattingControlId = Step(battingControl, curBattingControlId, -1);
    Prefs::SetInt("PREFS_JOYSTICK_CONTROLS", curBattingControlId - 1);
}

void SettingsUIManager::OnSFXVolumeChanged() {
    // Needs the tagged object, the manager and the slider; if one is absent, the change is
    // ignored.
    if (sfxObj && SFXManager::instance && sfxSlider)
        SFXManager::instance->SetVolume(sfxSlider->Value());
}

void SettingsUIManager::OnBGMVolumeChanged() {
    if (!bgmSlider) return;
    // Kept whether or not the scene has music of its own: the menus' tune plays on into every
    // classic screen, and follows this slider too.
    Prefs::SetFloat(kClassicMusicKey, bgmSlider->Value());
    if (bgmObj && BGMManager::instance) BGMManager::instance->SetVolume(bgmSlider->Value());
    // Unlike the call above, this one is handed no value, so the slider's value is stored before
    // it.
    if (ORVA_SoundManager::instance) ORVA_SoundManager::instance->SetVolume();
    // Raised again, the tune is heard again, even one that had ended while it was quiet.
    if (bgmSlider->Value() > 0) ORVA_SoundManager::LoopMenuTune();
}

void SettingsUIManager::OnCommentaryVolumeChanged() {
    if (!commentarySlider) return;
    // The manager is present only in some scenes; the value is stored either way.
    if (commObj && commManager) commManager->SetVolume(commentarySlider->Value());
    Prefs::SetFloat("PREFS_COMM_VOL", commentarySlider->Value());
}

void SettingsUIManager::OnCrowdVolumeChanged() {
    if (!crowdSlider) return;
    // Stored first, because SetCrowdVolume reads the preference and not the slider.
    Prefs::SetFloat("PREFS_CROWD_VOL", crowdSlider->Value());
    SetCrowdVolume();
}

// Serves both the opening of the scene and the slider. Either sound source may be absent.
void SettingsUIManager::SetCrowdVolume() {
    const float volume = StoredVolume("PREFS_CROWD_VOL", kCrowdVolume);
    if (crowdCheerup) crowdCheerup->SetVolume(volume);
    if (crowdLoop) crowdLoop->SetVolume(volume);
}

// Saves all four switches whichever of them changed; an unchanged one is just written with the
// value it shows.
void SettingsUIManager::UpdateMisc() {
    if (filling) return;
    Click();
    Prefs::SetInt("PREFS_TUTORIALS", toggleTutorials->IsOn());
    Prefs::SetInt("PREFS_ACTION_REPLAY", toggleReplay->IsOn());
    Prefs::SetInt("PREFS_ENABLE_BALLTRAIL", toggleBallTrail->IsOn());
    Prefs::SetInt("PREFS_ENABLE_CHEERLEADERS", toggleCheerLeaders->IsOn());
}

void SettingsUIManager::UpdateToggle_Replay() {
    // Filling the controls from code must not sound a click or write a preference; the same guard
    // opens the handlers below.
    if (filling) return;
    Click();
    Prefs::SetInt("PREFS_ACTION_REPLAY", toggleReplay->IsOn());
}

void SettingsUIManager::UpdateToggle_BallTrail() {
    if (filling) return;
    Click();
    Prefs::SetInt("PREFS_ENABLE_BALLTRAIL", toggleBallTrail->IsOn());
}

void SettingsUIManager::UpdateToggle_CheerLeaders() {
    if (filling) return;
    Click();
    Prefs::SetInt("PREFS_ENABLE_CHEERLEADERS", toggleCheerLeaders->IsOn());
}

void SettingsUIManager::UpdateToggle_JoyStick() {
    if (filling) return;
    Click();
    // On is stored as 1, which the batting chooser reads as its second picture, and off as 0, its
    // first.
    Prefs::SetInt("PREFS_JOYSTICK_CONTROLS", toggleJoystick->IsOn() ? 1 : 0);
}

void SettingsUIManager::UpdateToggle_Tutorials() {
    if (filling) return;
    Click();
    Prefs::SetInt("PREFS_TUTORIALS", toggleTutorials->IsOn() ? 1 : 0);
    // Besides being stored for later, the choice reaches a tutorial controller at once if the
    // scene has one.
    if (tutController) tutController->EnableTutorial(toggleTutorials->IsOn());
}

void SettingsUIManager::UpdateToggle_HawkEye() {
    if (!filling) Click();
}

void SettingsUIManager::UpdateToggle_WagonWheel() {
    if (!filling) Click();
}

void SettingsUIManager::SetWagonWheel() {
    if (wagon) wagon->enable = false;
}

void SettingsUIManager::SetHawkEye() {
    if (hawkeye) hawkeye->enable = false;
}

void SettingsUIManager::CloseSettings() {
    Click();
    // Undoes the stop made in OnEnable. It is done in every scene, including those where time was
    // not stopped.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    node->SetActive(false);
}

void SettingsUIManager::ClearAllMatches() {
    PreferenceUtility::ClearAllXMLStates();
    ShowToastMsg("ALL SAVED MATCHES ARE CLEARED!");
}

void SettingsUIManager::ClearCareerMatchData() {
    // With no saved state there is nothing to remove and nothing is written. Otherwise the removal
    // happens in memory and has to be saved to last. The message appears in both cases.
    if (std::optional<MatchStateSaver::MatchState> state = MatchStateSaver::LoadMatchState()) {
        MatchStateSaver::RemoveCareerMatchData(*state);
        MatchStateSaver::SaveMatchState(*state);
    }
    ShowToastMsg("CURRENT CAREER MATCHES DATA IS CLEARED");
}

void SettingsUIManager::CopyToClipBoard() {
    platform::Services::GetDevice().CopyToClipboard(ClassicPlayer::StoredName());
    ShowToastMsg("USER ID COPIED...");
}

void SettingsUIManager::ShowToastMsg(const std::string& msg) {
    StartRoutine(Toast(msg));
}

// The text is taken by value because the routine goes on after its caller has returned; a
// reference could outlive the string passed in.
Routine SettingsUIManager::Toast(std::string msg) {
    ToastText->SetText(msg);
    co_await Seconds(kToastSeconds);
    ToastText->SetText("");
}

}  // namespace game
