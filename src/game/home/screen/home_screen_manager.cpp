/*
 * Sets up the home screen from the user's stored record and answers its buttons and the back key.
 * Awake lays out the mode buttons and card lock once, while the top panel is filled there and
 * again at each profile change. Entering the tradeable mode depends on owned cards and on a server
 * refresh, whose reply loads the home scene. Update hands the Escape key to a handler that closes
 * one layer at a time and finally offers to quit.
 */
#include "game/home/screen/home_screen_manager.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/home/popups/generic_popup.h"
#include "game/home/profile/profile_info_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

// Horizontal pivots of the tradeable button. With NFTAlone() true the free button is hidden and
// 0.5 applies; otherwise both buttons show and 1.34 applies. The vertical pivot is kept as it was.
constexpr float kAlonePivot = 0.5f, kBesideFreePivot = 1.34f;

// Reads the current record at each call, so a click sees cards that arrived after Awake set the
// lock.
bool OwnsTradeableCards() {
    return !DataBankManager::Instance()->User().vrd_allCardsData.empty();
}

bool IsShown(const Ref<Node>& panel) {
    return panel && panel->ActiveSelf();
}

}  // namespace

REGISTER(HomeScreen_Manager);

void HomeScreen_Manager::Awake() {
    DataBankManager::Set_canLoadWinning(false);
    const bool alone = DataBankManager::Instance()->NFTAlone();
    freeButton->SetActive(!alone);
    tradeableButton->SetPivot({alone ? kAlonePivot : kBesideFreePivot, tradeableButton->Pivot().y});
    UpdateUserProfileTopPanel();
    go_VRDLock->SetActive(!OwnsTradeableCards());
    go_VRDLevel->SetActive(OwnsTradeableCards());
    ProfileInfo_Manager::OnValueChange_ProfileData.Add(
        this, &HomeScreen_Manager::UpdateUserProfileTopPanel);
    ORVA_SoundManager::Play_BG(true);
}

void HomeScreen_Manager::UpdateUserProfileTopPanel() {
    const ORVA_UserData& user = DataBankManager::Instance()->User();
    txt_NickName->SetText(user.nickName);
    txt_VrdLevel->SetText(std::to_string(user.vrd_level));
    txt_NvrdLevel->SetText(std::to_string(user.nvrd_level));
    img_Profile->SetSprite(PlayerInfoAccessTable::Avatar(user.selectedAvatarProfilePic));
}

void HomeScreen_Manager::OnClick_Profile(bool isActive) {
    ShowPanels(isActive, false);
}

void HomeScreen_Manager::OnClick_Setting(bool isActive) {
    ShowPanels(false, isActive);
}

// Opening one panel closes the other, and two false arguments close both: OnClick_Profile(false)
// also hides the settings.
void HomeScreen_Manager::ShowPanels(bool profile, bool settings) {
    ORVA_SoundManager::Play_PopupOpen();
    if (panel_Profile) panel_Profile->SetActive(profile);
    if (panel_Setting) panel_Setting->SetActive(settings);
}

void HomeScreen_Manager::OnClick_Mode(const std::string& scene) {
    ORVA_SoundManager::Play_ButtonClick();
    scenes::Load(scene);
}

void HomeScreen_Manager::Onclick_NFTMode() {
    if (!menu::IsOnline()) return;
    ORVA_SoundManager::Play_ButtonClick();
    if (!OwnsTradeableCards()) return panel_VRDWarning->SetActive(true);
    // The flag admits one refresh at a time, so repeated clicks cannot queue several scene loads.
    // The reply clears it before testing the result, which lets the player try again after a
    // failed refresh.
    if (std::exchange(isRefreshingData, true)) return;
    ServerManager::Instance->RefreshUserData(WhileAlive(this, [this](bool refreshed) {
        isRefreshingData = false;
        if (!refreshed) return;
        ServerManager::Instance->ShowSceneLoadingPanel();
        scenes::Load(scene_names::kHome);
    }));
}

void HomeScreen_Manager::OnClick_Quit_Yes() {
    ORVA_SoundManager::Play_ButtonClick();
    World::Current().RequestQuit();
}

void HomeScreen_Manager::OnClick_FaceBook() {
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_FaceBookPage();
}

void HomeScreen_Manager::OnClick_Discord() {
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_DiscordPage();
}

void HomeScreen_Manager::OnClick_Insta() {
    ORVA_SoundManager::Play_ButtonClick();
    DataBankManager::Instance()->Open_InstaPage();
}

void HomeScreen_Manager::Update() {
    if (!input::KeyPressed("Escape")) return;
    input::TakeKey("Escape");
    OnBackKey();
}

// The order decides what a press dismisses: the card warning, then the popup, then the settings.
// An open profile panel ends the search without closing. A second press while the exit question is
// up therefore answers NO instead of asking again.
void HomeScreen_Manager::OnBackKey() {
    if (IsShown(panel_VRDWarning)) return panel_VRDWarning->SetActive(false);
    if (GenericPopup::instance->IsPopupActive()) return GenericPopup::instance->NoButtonClicked();
    if (IsShown(panel_Setting)) return panel_Setting->SetActive(false);
    if (IsShown(panel_Profile)) return;

    ORVA_SoundManager::Play_ButtonClick();
    GenericPopup::instance->ShowPopup(
        {.Header = "EXIT",
         .Content = "Are you sure you want to quit the game?",
         .YesButtonString = "YES",
         .NoButtonString = "NO",
         .YesButtonCallback = [] { World::Current().RequestQuit(); }});
}

}  // namespace game
