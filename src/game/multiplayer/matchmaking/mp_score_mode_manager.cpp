#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"

#include "engine/core/clock.h"
#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utils.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/multiplayer/matchmaking/matchmaking_sound_controller.h"
#include "game/multiplayer/matchmaking/player_profiles.h"
#include "game/multiplayer/records/mmr_info.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/auth/game_auth_error_popup.h"
#include "game/session/auth/update_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/keys_playerprefs.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;
using platform::RoomClient;

constexpr float kAwaySeconds = 10, kKeepAliveSeconds = 20;
/// The host of a private room leaves the game to pass its code on.
constexpr float kPrivateAwaySeconds = 10000;
constexpr int kAiTeams = 43;

DataBankManager& Store() {
    return *DataBankManager::Instance();
}

void Disconnect() {
    if (RoomClient::Instance().IsConnected()) RoomClient::Instance().Disconnect();
}

void ShowRating(int mmr, ui::Label& figure, ui::Image& badge) {
    figure.SetText(std::to_string(mmr));
    badge.SetSprite(MmrInfo::Instance()->GetMmrBatch(mmr));
}

BatCardData BotBat() {
    BatCardData bat = Store().Pot().is_bat_mandatory == 1 ? Store().Get_TeamBat() : BatCardData();
    if (!bat.cardProperties) bat.cardProperties.emplace();
    if (Store().Pot().is_bat_mandatory == 1) bat.cardProperties->outValue = Random().Range(-4, 0);
    return bat;
}

UserPlayerCard BotCard(const OppoFinalTeam_FYRLive& row, PlayerCard master) {
    const GameMode mode = Store().GetCurrentGameMode();
    UserPlayerCard card;
    card.properties.currentLevel = master.cur_level = text::ToInt(row.PlayerLevel).value_or(0);
    card.properties.jersey = mode == GameMode::NonVrd || mode == GameMode::PlayStore
                                 ? Store().GetRandomJerseyNameNonvrd(master.unique_id)
                                 : Store().GetRandomJerseyName();
    card.properties.jersey =
        player_profiles::KitApartFromTheUsers(card.properties.jersey, master.unique_id);
    card.playerCard = std::move(master);
    card.orva_id = row.orva_Id;
    card.orva_Name = row.orva_Name;
    card.orva_AssetUrl = row.orva_AssetUrl;
    return card;
}

}  // namespace

REGISTER(MPScoreModeManager);

void MPScoreModeManager::Awake() {
    OUT_OF_FOCUS_LIMIT_TIME = Store().Pot().IsPrivateDuel() ? kPrivateAwaySeconds : kAwaySeconds;
    ORVA_SoundManager::Play_BG(true);
    ServerManager::OnServerDown.Add(this, &MPScoreModeManager::CloseConnectionPanel);
    UpdatePopup::OnShown.Add(this, [this] { PlayerMatchError = true; });
}

void MPScoreModeManager::Start() {
    m_MatchmakingSoundController->Play_MatchmakingSfx(true);
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::view_matchmaking);
    PrepareMatch();
    ShowPlayer();
}

void MPScoreModeManager::PrepareMatch() {
    using enum keys_Playerprefs;
    Prefs::SetInt(PrefsKey(ShouldRefreshCoinsApi), 1);
    for (const auto key : {Key_CanLoadCardScreen, key_CanLoadWinning, key_canLoadLeaderboard})
        Prefs::SetInt(PrefsKey(key), 0);
    Prefs::SetString(match_prefs::kMinimizedTime, "");
    GameData::iAIProfilePicID = 0;
    GameData::isConnectToAI = false;
    RoomClient::Instance().SetKeepAliveInBackground(kKeepAliveSeconds);
    GameData::isRematch = false;
    StoreMatchSettings();
    Store().SetGameAuth({});
}

void MPScoreModeManager::StoreMatchSettings() {
    const GameMode mode = Store().GetCurrentGameMode();
    Prefs::SetInt(GameData::str_FYRLive_LastRoomPlayed, Store().CurentRoomIndex);
    Prefs::SetInt("S_PREFS_TOTAL_COINS_WINVALUE", 0);
    Prefs::SetInt(GameData::PREFS_MATCH_OVERS, Store().Pot().overs);
    if (mode == GameMode::VRD || mode == GameMode::PlayStore || mode == GameMode::OneVsOne)
        Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatPlayerVsPlayer);
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND");
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");
    Prefs::SetString(match_prefs::kUserName, Store().GetMyNickName());
    Prefs::SetInt(match_prefs::kOppoAvatar, 0);
}

void MPScoreModeManager::ShowPlayer() {
    const GameMode mode = Store().GetCurrentGameMode();
    const Tournament& pot = Store().Pot();
    img_Logo->SetSprite(mode == GameMode::VRD || mode == GameMode::OneVsOne ? vrdLogo : nonVrdLogo);
    potName->SetText(pot.name);
    potDetails->SetText(
        fmt::format("{} {}  ·  {}", pot.overs, pot.overs == 1 ? "over" : "overs", pot.stadium));
    playerUsername->SetText(text::Upper(Store().GetMyNickName()));
    playerProfilePic->SetSprite(PlayerInfoAccessTable::Avatar(Store().GetProfilePicId()));
    ShowRating(Store().User().nonVrdMmr, *playerMmr, *playerModeIndicator);
    playerMmrData->SetActive(mode == GameMode::PlayStore);
    OppoMmrData->SetActive(false);
    SearchingText->SetText(pot.IsPrivateDuel() ? "Waiting \nfor opponent"
                                               : "Searching \nfor opponent");
}

void MPScoreModeManager::Update() {
    if (input::KeyReleased("Escape") && obj_FriendsNotConnectedPopUp->ActiveSelf()) {
        input::TakeKey("Escape");
        OnFriendPopUpOkClick();
    }
    if (PlayerMatched || PlayerMatchError) return RandomPlayerData->SetActive(false);
    StepSearchAnimation();
}

void MPScoreModeManager::StepSearchAnimation() {
    timeL = timeL > 1 ? 0 : timeL + Time::Delta() * lerpSpeed;
    const int picture = static_cast<int>(math::Clamp01(timeL) * (FlickerImages.size() - 1));
    FlickerImage->SetSprite(FlickerImages.at(picture));
}

void MPScoreModeManager::UpdateRoomCode() {
    text_roomcode->SetText(Store().Pot().room_code);
    go_roomcode->SetActive(Store().Pot().IsPrivateDuel());
}

void MPScoreModeManager::UpdateDataForUI() {
    oppoUsername->SetText(text::Upper(Prefs::GetString(match_prefs::kOppoName)));
    oppoUsername->SetActive(true);
    opponentProfilePic->SetSprite(
        PlayerInfoAccessTable::Avatar(Prefs::GetInt(match_prefs::kOppoAvatar)));
    ShowRating(Store().Get_OpponentMMR(), *oppoMmr, *oppoModeIndicator);
    OppoMmrData->SetActive(Store().GetCurrentGameMode() == GameMode::PlayStore);
    go_roomcode->SetActive(false);
    PlayerMatched = true;
    onMatched.Raise();
}

void MPScoreModeManager::LoadAITeams() {
    _oppoFinalData = DrawAiTeam();
}

std::vector<OppoFinalTeam_FYRLive> MPScoreModeManager::DrawAiTeam() {
    GameData::iAITeamID = Random().Range(0, kAiTeams);
    Store().SetAITeam(static_cast<int>(Store().GetCurrentGameMode()));
    return Store().GetAiTeam();
}

PlayerDataContainer MPScoreModeManager::Set_AiTeamData(std::string name, int xpLevel,
                                                       int profileIndex, int mmr) const {
    return BotWithTeam(_oppoFinalData, std::move(name), xpLevel, profileIndex, mmr);
}

PlayerDataContainer MPScoreModeManager::BotWithTeam(const std::vector<OppoFinalTeam_FYRLive>& team,
                                                    std::string name, int xpLevel, int profileIndex,
                                                    int mmr) {
    PlayerDataContainer bot;
    bot.Set_Profile(std::move(name), xpLevel, profileIndex, mmr);
    bot.oppoBat = BotBat();
    const std::vector<PlayerCard> masters = Store().GetAllPlayerCards_Gamescene();
    for (const OppoFinalTeam_FYRLive& row : team) {
        if (const auto master = FindBy(masters, &PlayerCard::id, row.PlayerId)) {
            bot.oppoTeam.push_back(BotCard(row, *master));
        } else {
            log::Error("The bot's card {} is unknown", row.PlayerId);
        }
    }
    return bot;
}

void MPScoreModeManager::LoadRealOppoTeam() {
    const auto squad = json::TryRead<PlayerTeam>(Prefs::GetString(GameData::MP_OPPO_SQUAD));
    if (!squad) return LoadAITeams();
    _oppoFinalData.clear();
    for (const SaveCardData& card : squad->playingIV) {
        const auto master = Store().PlayerCardWithId(card.cardId, Store().CanUseVRDPlayerCards());
        _oppoFinalData.push_back({.orva_Id = card.orva_id,
                                  .orva_Name = card.name,
                                  .orva_AssetUrl = card.asset_url,
                                  .PlayerId = master ? master->id : "",
                                  .PlayerLevel = std::to_string(card.cardProperties.currentLevel)});
    }
}

void MPScoreModeManager::OnApplicationFocus(bool focused) {
    if (Store().GetCurrentGameMode() == GameMode::WorldCup) return;
    const auto since = DateTime::Parse(Prefs::GetString(match_prefs::kMinimizedTime));
    Prefs::SetString(match_prefs::kMinimizedTime, focused ? "" : Time::Utc().ToString());
    if (!focused || !since || (Time::Utc() - *since).TotalSeconds() <= OUT_OF_FOCUS_LIMIT_TIME)
        return;
    ShowFriendNotAvailablePopUp("You're away from the game for long time.", "TIMEOUT");
    PlayerMatchError = true;
}

void MPScoreModeManager::ShowFriendNotAvailablePopUp(std::string description, std::string title) {
    if (obj_FriendsNotConnectedPopUp->ActiveSelf()) return;
    m_MatchmakingSoundController->Play_MatchmakingSfx(false);
    txt_FriendsNotConnectedPopUp->SetText(std::move(description));
    txt_TitleOfFriendNotConnectedPopup->SetText(std::move(title));
    obj_FriendsNotConnectedPopUp->SetActive(true);
    Disconnect();
}

void MPScoreModeManager::OnFriendPopUpOkClick() {
    if (std::exchange(isSceneChange, true)) return;
    Disconnect();
    LoadHome();
}

void MPScoreModeManager::OnShareButtonClicked() {
    Utils::ShareRoomCode(this);
}

void MPScoreModeManager::Onclick_CopyCode() {
    ServerManager::Instance->ShowToast("Room Code Copied");
    Utils::CopyToClipboard(Store().Pot().room_code);
}

void MPScoreModeManager::OnBackButtonPressed() {
    StopAllRoutines();
    Disconnect();
    scenes::Load(scenes::Current());
}

void MPScoreModeManager::OnPVsPSelected() {
    Disconnect();
}

void MPScoreModeManager::CloseMsgPopup() {
    ServerManager::Instance->LoadSceneAsyncCaller(scene_names::kHome);
}

void MPScoreModeManager::OnClickBackButton() {
    Disconnect();
    ServerManager::Instance->LoadSceneAsyncCaller(scene_names::kTournaments);
}

void MPScoreModeManager::OnCloseGameAuthErrorPopup() {
    Disconnect();
    _gameAuthErrorPopup->Close();
}

void MPScoreModeManager::LoadHome() {
    scenes::Load(scene_names::kLoadingHome);
}

}  // namespace game
