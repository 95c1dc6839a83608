/*
 * Runs the settings panel: a choice of vibration, effects, control layout or commentary is logged
 * and stored at once through Choose. RefreshUI works the other way, reading the stored preferences
 * back and marking the switches and buttons to match, so the layout and commentary handlers store
 * first and refresh after. Awake opens the first tab, and OnEnable hides both popups and redraws
 * at each showing, since the login state may have changed in between. Account actions and links
 * are handed on to the server and data bank managers.
 */
#include "game/home/settings/settings_panel_manager.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/panel_manager.h"
#include "game/home/navigation/tab_button.h"
#include "game/home/settings/settings_choose_keys.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/delivery/asset_delivery.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace game {

namespace {

using enum AnalyticsEvent;
using enum keys_Playerprefs;

constexpr int kAccountTab = 0;

// In the order of LanguageOf's results, which index this array; the commentary buttons follow the
// same order.
constexpr AnalyticsEvent kLanguageEvents[] = {EnglishCommentarySelected, TamilCommentarySelected,
                                              HindiCommentarySelected};

// Folds any stored or tapped value into 0 to 2, so it can index kLanguageEvents without leaving
// it: 1 stays 1, while 7 and -1 both become 2.
int LanguageOf(int index) {
    return index == 0 || index == 1 ? index : 2;
}

// A key that was never stored reads as 1, so these settings start on, and the control layout
// starts on the right. Any stored value other than 1 counts as off.
bool IsOn(keys_Playerprefs key) {
    return platform::Prefs::GetInt(PrefsKey(key), 1) == 1;
}

void Click(AnalyticsEvent event) {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(event);
}

// A bool passed as the value is stored as 1 or 0, which is the form that IsOn reads back.
void Choose(keys_Playerprefs key, int value, AnalyticsEvent event) {
    ORVA_SoundManager::Play_Toggle();
    AnalyticsEventRecorder::LogEvent(event);
    platform::Prefs::SetInt(PrefsKey(key), value);
}

// Marks one button and clears the others in the same pass. An index outside the list leaves none
// marked.
void Select(const std::vector<Ref<TabButton>>& buttons, int index) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetSelected(i == index);
}

}  // namespace

REGISTER(SettingsPanelManager);

void SettingsPanelManager::Awake() {
    keyboardControlsPanel->CheckDefaultBattingControl();
    txt_CurrentVersion->SetText(protocol::Settings::Current().appVersion);
    // As a tap on it would: marked, counted and stored again.
    OnClick_CommentaryType(platform::Prefs::GetInt(PrefsKey(key_CommentaryType)));
    // Calls ShowTab and not OnClick_Tab, so that opening the panel makes no page-turn sound.
    ShowTab(0);
}

void SettingsPanelManager::OnEnable() {
    _linkAccountPopup->SetActive(false);
    keyboardControlsPanel->SetActive(false);
    RefreshUI();
    SetLoginDetails();
}

// The tournament lobby takes the back key itself.
void SettingsPanelManager::Update() {
    // In the tournament scene the key must be left untaken, so this test comes before TakeKey.
    if (!input::KeyPressed("Escape") || scenes::Current() == scene_names::kTournaments) return;
    input::TakeKey("Escape");
    // The first popup found open is closed and ends the call, so one press closes one layer: with
    // both open, the link popup goes first, then the keyboard panel, and a third press closes the
    // settings.
    for (const Ref<Node>& popup : {_linkAccountPopup, keyboardControlsPanel->node}) {
        if (popup->ActiveSelf()) return popup->SetActive(false);
    }
    OnClick_Close();
}

void SettingsPanelManager::RefreshUI() {
    // Set silently, so that showing a stored value is not taken for a tap, which would log and
    // store it again.
    vibrationSwitch->SetOnSilently(IsOn(Key_Vibration));
    vfxSwitch->SetOnSilently(IsOn(key_VFX));
    // Right and left are two buttons for one preference: 1 marks the right one, anything else the
    // left one.
    go_ConrolLayout_Right->SetSelected(IsOn(Key_ControlLayout));
    go_ConrolLayout_Left->SetSelected(!IsOn(Key_ControlLayout));
    Select(commentaryButtons, LanguageOf(platform::Prefs::GetInt(PrefsKey(key_CommentaryType))));
    btn_LogOut->SetActive(true);
    const Ref<DataBankManager> store = DataBankManager::Instance();
    _linkObject->SetActive(!store->Is_This_RegisterUser());
    // The address is written for a registered user only. A guest's label keeps its old text, and
    // SetLoginDetails is what hides it.
    if (store->Is_This_RegisterUser()) txt_EmailId->SetText(store->User().email);
}

void SettingsPanelManager::SetLoginDetails() {
    const bool member = DataBankManager::Instance()->Is_This_RegisterUser();
    MailHolder->SetActive(member);
    txt_EmailId->SetActive(member);
}

void SettingsPanelManager::OnClick_Tab(int index) {
    ORVA_SoundManager::Play_PageTurn();
    ShowTab(index);
}

// An index without a page hides all the pages and leaves no tab marked. The account page checks
// the login again when it is shown, as it may be stale by then.
void SettingsPanelManager::ShowTab(int index) {
    Select(tabs, index);
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == index);
    if (index == kAccountTab) SetLoginDetails();
}

void SettingsPanelManager::OnClick_Vibration(bool isVibrationOn) {
    Choose(Key_Vibration, isVibrationOn,
           isVibrationOn ? select_Vibration_on : select_Vibration_off);
}

void SettingsPanelManager::OnClick_Vfx(bool isVFXOn) {
    Choose(key_VFX, isVFXOn, isVFXOn ? select_vfx_on : select_vfx_off);
}

void SettingsPanelManager::OnClick_ControLayout(bool isRightController) {
    Choose(Key_ControlLayout, isRightController,
           isRightController ? select_ControlLayout_Right : select_ControlLayout_Left);
    // Must follow Choose, because the two layout buttons are marked from the stored value and not
    // from the argument.
    RefreshUI();
}

void SettingsPanelManager::OnClick_CommentaryType(int index) {
    // The index is stored as it came, and only the event and the button go through LanguageOf: an
    // index of 5 is stored as 5, but logged and marked as Hindi.
    Choose(key_CommentaryType, index, kLanguageEvents[LanguageOf(index)]);
    RefreshUI();
}

void SettingsPanelManager::clickKeyboardControls() {
    keyboardControlsPanel->SetActive(true);
}

// The form resets itself when it is shown.
void SettingsPanelManager::OnConnectButtonClick() {
    ORVA_SoundManager::Play_ButtonClick();
    _linkAccountPopup->SetActive(true);
}

void SettingsPanelManager::OnClick_Logout() {
    Click(click_logout);
    // Puts the control layout back to the right, so the next user of this device does not inherit
    // a left-handed choice.
    platform::Prefs::SetInt(PrefsKey(Key_ControlLayout), 1);
    // The button is disabled and the busy indicator shown before the request goes out, so a second
    // tap does not start another logout.
    btn_LogOut->SetInteractable(false);
    menu::ShowBusy(true);
    ServerManager::Instance->Logout();
}

void SettingsPanelManager::OnClick_ClearCache() {
    ORVA_SoundManager::Play_ButtonClick();
    platform::Services::Delivery().ClearCache();
    menu::LeaveFor(scene_names::kAuthentication);
}

void SettingsPanelManager::OnClick_Close() {
    ORVA_SoundManager::Play_PopupClose();
    // A scene may have no PanelManager; the panel then just hides itself.
    if (const auto panels = FindByType<PanelManager>()) panels->GoBack();
    SetActive(false);
}

void SettingsPanelManager::OnClick_Disocrd() {
    Click(setting_click_discord);
    DataBankManager::Instance()->Open_DiscordPage();
}

void SettingsPanelManager::OnClick_Email() {
    Click(setting_click_mail);
    DataBankManager::Instance()->SendMailTo_Harlowen_EmailId();
}

void SettingsPanelManager::OnClick_PrivacyPolicy() {
    Click(setting_click_privacy);
    DataBankManager::Instance()->Open_PrivacyPolicy();
}

void SettingsPanelManager::OnClick_T_And_C() {
    Click(setting_click_terms);
    DataBankManager::Instance()->Open_TC();
}

}  // namespace game
