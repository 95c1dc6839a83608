/*
 * Fills the profile screen from the user's data and stores changes of avatar, flag and nickname.
 * Set_ProifelData redraws everything, on enabling from the data already held and again when the
 * refresh begun in Start has answered. Avatar and flag are updated and redrawn at once, while a
 * nickname must first pass the checks in OnEndEdit_Nickname and is announced from a callback.
 * Changes raise OnValueChange_ProfileData, which is static, so listeners need no reference to this
 * screen.
 */
#include "game/home/profile/profile_info_manager.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/foundation/util/utils.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/tab_button.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/home/timers/countdown.h"
#include "game/multiplayer/records/mmr_info.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

// The warning in OnEndEdit_Nickname spells this number out, so the two have to change together.
constexpr int kShortestNickname = 5;
constexpr int kDaysBetweenRenames = 7;
constexpr float kWarningSeconds = 3;

struct Career {
    int matches, wins, sixes, streak, bestStreak;
};

const ORVA_UserData& User() {
    return DataBankManager::Instance()->User();
}

// Brings the two sides' figures, stored under different names, into one shape for ShowStats. The
// values follow the order of Career's members; as all are ints, a swapped pair would still
// compile.
Career CareerOf(const ORVA_UserData& user, bool tradable) {
    if (tradable)
        return {user.vrd_matches, user.vrd_wins, user.vrd_totalSixes, user.vrd_currentStreak,
                user.vrd_highestStreak};
    const NonVrdStats& stats = user.nonVrdStats;
    return {stats.totalMatches, stats.wins, stats.totalSixes, stats.currentStreak,
            stats.highestStreak};
}

}  // namespace

REGISTER(ProfileInfo_Manager);

void ProfileInfo_Manager::OnEnable() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::view_profile);
    Set_ProifelData();
}

void ProfileInfo_Manager::Start() {
    ServerManager::Instance->CloseSceneLoadingPanel();
    menu::ShowBusy(true);
    // The flag in the answer is ignored: either way the screen is redrawn and the busy display
    // ends.
    ServerManager::Instance->RefreshUserData(WhileAlive(this, [this](bool) {
        Set_ProifelData();
        menu::ShowBusy(false);
    }));
}

void ProfileInfo_Manager::Set_ProifelData() {
    panel_Avtar->SetActive(false);
    panel_Flag->SetActive(false);
    ShowIdentity();
    Show_XPData();
    // The screen starts on the non-tradable side, also after the refresh, whichever side was
    // chosen before.
    ShowStats(false);

    ResetNickname();
    const bool mayRename = DataBankManager::Instance()->Is_This_RegisterUser();
    inputField_NickName->SetInteractable(mayRename);
    img_userNameEditIcon->SetActive(mayRename);
}

void ProfileInfo_Manager::ShowIdentity() {
    img_Profile->SetSprite(PlayerInfoAccessTable::Avatar(User().selectedAvatarProfilePic));
    img_Flag->SetSprite(PlayerInfoAccessTable::Flag(User().flagId));
    txt_CountryName->SetText(DataBankManager::Instance()->Get_ContryName_From_FlagID());
    // The buttons are matched by node name, so a node has to be named exactly like its flag id to
    // be marked.
    for (const auto& flag : selected_Flag) flag->SetSelected(flag->node->name == User().flagId);
}

void ProfileInfo_Manager::Show_XPData() {
    const ORVA_UserData& user = User();
    txt_Playerlevel->SetText(std::to_string(user.vrd_level));
    // The current XP in green, then the amount for the level: 120 of 500 reads "120/500 XP".
    txt_currentXp_VRD->SetText(
        fmt::format("<color=#00FF00>{}</color>/{} XP", user.current_vrd_xps,
                    DataBankManager::Instance()->Get_XPRequired_VRD(user.vrd_level)));
    txt_MMR->SetText(std::to_string(user.nonVrdMmr));
    txt_MmrTitle->SetText(MmrInfo::Instance()->GetMmrTitle(user.nonVrdMmr));
    img_mmrBatch->SetSprite(MmrInfo::Instance()->GetMmrBatch(user.nonVrdMmr));
}

void ProfileInfo_Manager::ShowTradableStatsData() {
    ORVA_SoundManager::Play_ButtonClick();
    ShowStats(true);
}

void ProfileInfo_Manager::ShowNonTradableStatsData() {
    ORVA_SoundManager::Play_ButtonClick();
    ShowStats(false);
}

void ProfileInfo_Manager::ShowStats(bool tradable) {
    btn_Tradable->SetSelected(tradable);
    btn_NonTradable->SetSelected(!tradable);
    const Career career = CareerOf(User(), tradable);
    txt_totalmatches->SetText(std::to_string(career.matches));
    txt_WinPercantage->SetText(WinPercentageText(career.wins, career.matches));
    txt_totalWins->SetText(std::to_string(career.wins));
    txt_totalSixs->SetText(std::to_string(career.sixes));
    txt_currentStreak->SetText(fmt::format("{} (BEST {})", career.streak, career.bestStreak));
    txt_PowerUpLeft->SetText(std::to_string(DataBankManager::Instance()->Get_NVRD_2xPowerLeft()));
    // The power-up count is filled in for both sides but visible only on the non-tradable one.
    go_PowerUpsLeft->SetActive(!tradable);
}

std::string ProfileInfo_Manager::WinPercentageText(int wins, int matches) {
    // No matches gives 0 instead of a division by zero. The 100.0 keeps the fraction until the
    // rounding: 1 win in 3 matches is 33.3 and becomes 33.
    const int percent = matches > 0 ? math::RoundToInt(wins * 100.0 / matches) : 0;
    // One win in 20 matches is padded to "05%". One in 300 rounds to 0 and reads "0%", just like
    // no win.
    return percent == 0 ? "0%" : fmt::format("{:02}%", percent);
}

void ProfileInfo_Manager::Show_Avtar() {
    ORVA_SoundManager::Play_PopupOpen();
    panel_Avtar->SetActive(true);
    panel_Flag->SetActive(false);
    // Starts again from the stored avatar, which drops one that was previewed earlier but not
    // used.
    PreviewAvatar(User().selectedAvatarProfilePic);
}

void ProfileInfo_Manager::OnClick_ProfileSelect(int index) {
    ORVA_SoundManager::Play_ButtonClick();
    PreviewAvatar(index);
}

void ProfileInfo_Manager::PreviewAvatar(int index) {
    selectedAvtarIndex = index;
    img_Profile_AvatarTab->SetSprite(PlayerInfoAccessTable::Avatar(index));
    // A button's place in the list is its avatar's index; an index outside the list leaves all of
    // them unmarked.
    for (int i = 0; i < std::ssize(selected_Avatar); ++i)
        selected_Avatar[i]->SetSelected(i == index);
}

void ProfileInfo_Manager::OnClick_Use() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::change_dp);
    DataBankManager::Instance()->UpdateUserAvatar(selectedAvtarIndex);
    // Reads the avatar from the user's data and not from the preview, so the update has to come
    // first.
    ShowIdentity();
    OnValueChange_ProfileData.Raise();
    panel_Avtar->SetActive(false);
}

void ProfileInfo_Manager::Show_FlagSelect_Popup(bool isActive) {
    if (isActive) {
        ORVA_SoundManager::Play_PopupOpen();
    } else {
        ORVA_SoundManager::Play_PopupClose();
        AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_change_flag);
    }
    panel_Avtar->SetActive(false);
    panel_Flag->SetActive(isActive);
}

void ProfileInfo_Manager::OnClick_Flag(const std::string& flagId) {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::change_flag);
    DataBankManager::Instance()->UpdateUserFlag(flagId);
    ShowIdentity();
    OnValueChange_ProfileData.Raise();
    Show_FlagSelect_Popup(false);
}

void ProfileInfo_Manager::OnClick_ProfileText() {
    ORVA_SoundManager::Play_ButtonClick();
}

void ProfileInfo_Manager::OnEndEdit_Nickname() {
    // Trimmed before the checks, so that spaces at the ends count neither towards the length nor
    // as a change.
    const std::string name = text::Trim(inputField_NickName->Text());
    inputField_NickName->SetTextSilently(name);
    // If the stored time cannot be parsed, there is no waiting time to keep.
    if (const auto renamed = DateTime::Parse(User().userNameUpdatedAt)) {
        // After a rename on the 1st at noon, the wait on the 5th at noon is 3 days. From noon on
        // the 8th it is zero or less, and the change may go on.
        const TimeSpan wait = renamed->AddDays(kDaysBetweenRenames) - countdown::ServerNow();
        if (wait > TimeSpan())
            return ShowWarningPopup("User name can be changed in : " + Utils::FormatTime(wait));
    }
    if (text::Length(name) < kShortestNickname)
        return ShowWarningPopup("Please Enter Valid Name with minimum 5 characters");
    // An unchanged name is neither logged nor sent.
    if (name == User().nickName) return;

    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::change_nickname);
    // The first callback touches the text field and is therefore tied to this object's life. The
    // second uses only the static event, so it can run after the screen is gone.
    DataBankManager::Instance()->UpdateUserName(
        name, WhileAlive(this, &ProfileInfo_Manager::ResetNickname),
        [] { OnValueChange_ProfileData.Raise(); });
    ORVA_SoundManager::Play_SuccessfullLogin();
}

void ProfileInfo_Manager::ResetNickname() {
    inputField_NickName->SetTextSilently(User().nickName);
}

void ProfileInfo_Manager::ShowWarningPopup(std::string content) {
    // The refused text does not stay in the field; the stored nickname takes its place.
    ResetNickname();
    txt_NameWarningMsg->SetText(std::move(content));
    // The earlier warning's callback would otherwise hide this one too soon: a warning shown 2
    // seconds after another would be gone after 1.
    warning.Kill();
    nameWarning->SetActive(true);
    // A shake killed halfway can leave the node at another scale, from which the next would start.
    nameWarning->SetLocalScale(Vec3(1));
    warning = tween::NewSequence(this);
    // Five loops of 0.1 seconds shake for half a second; the message then stands still until it is
    // hidden at 3 seconds.
    warning.Append(tween::ShakeScale(nameWarning, 0.1f, Vec3(0.25f)).Loops(5, tween::Loop::Yoyo))
        .InsertCallback(kWarningSeconds, [this] { nameWarning->SetActive(false); });
}

}  // namespace game
