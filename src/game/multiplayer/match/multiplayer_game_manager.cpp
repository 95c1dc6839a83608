// The controller's life in the scene: start, handshake, intro and the ways out.
#include "game/multiplayer/match/multiplayer_game_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "game/batting/bot/ai_scoring.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/special/special_shot_name_animation.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/start_up/launch.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/match/hud/game_hud_animator.h"
#include "game/match/hud/game_hud_controller.h"
#include "game/match/match_mode.h"
#include "game/multiplayer/hud/batsman_card.h"
#include "game/multiplayer/hud/double_runs_control.h"
#include "game/multiplayer/hud/emoji_panel.h"
#include "game/multiplayer/hud/local_player_behaviour.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/presentation/cutscenes/intro_cutscene_controller.h"
#include "game/presentation/stadium/game_play_trophy_handling.h"
#include "game/presentation/stadium/stadiums.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/leaderboards/live_leader_board.h"
#include "game/tournaments/results/level_over_ui_controller.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::Prefs;

constexpr int kTapsForFrameRate = 10;
constexpr int kSpecialIntro = 1;

void PlayButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
}

}  // namespace

REGISTER(MultiplayerGameManager);

bool MultiplayerGameManager::IsAgainstPerson() {
    return GameData::MatchFormat() == GameData::kFormatPlayerVsPlayer;
}

bool MultiplayerGameManager::IsAgainstBot() {
    return GameData::MatchFormat() == GameData::kFormatScoreMode;
}

// LoadHome is also a handler here, so a home request raised through ServerManager takes the same
// way out as the button.
void MultiplayerGameManager::Awake() {
    Instance = this;
    FillCheckpointKeys();
    ServerManager::OnScoreUploadAnswered.Add(this,
                                             &MultiplayerGameManager::LeaveRoomAfterMatchCompleted);
    ServerManager::OnHomeRequested.Add(this, &MultiplayerGameManager::LoadHome);
}

void MultiplayerGameManager::Start() {
    DataBankManager& store = *DataBankManager::Instance();
    // Has to come before FillPanels, which passes TotalOvers to both players' panels.
    ReadTotalOvers();
    if (IsOnlineMode()) {
        // The room may have been lost while the scene loaded. With no drop noted yet,
        // disconnectTime is empty and Recover counts the attempt as in time.
        if (!Rooms().InRoom()) Recover();
        store.currentGameStats.clear();
        store.Disable2XRuns();
        store.isGamePlayStarted = true;
    }
    if (IsWorldCupMode()) {
        for (const Ref<Node>& object : opponentOnlyObjects) object->SetActive(false);
    } else {
        FillPanels();
        InitializePowerUpButtons();
    }
    isOnFire = GameData::isCardPurchaseHappenedBeforeMatch = false;
    if (IsAgainstPerson()) {
        Rooms().SetKeepAliveInBackground(OUTOFFOCUS_TIME);
        Rooms().SetLocalPlayerProperties({{room_keys::kInGameScene, 1}});
    }
    // The preference outlives the scene. A time left over from an earlier match would otherwise be
    // deducted from this match's allowance when the game next gains focus.
    Prefs::SetString(match_prefs::kMinimizedTime, "");
    Reset_OutOfFocuse_TimeLeft();
    EnterState(CurrentGameState::GameStart);
    // The first DataSync comes about 0.2 seconds after this: 0.1 here and 0.1 in CallDataSync.
    // After that it repeats once a second.
    Invoke("CallDataSync", 0.1f);
}

void MultiplayerGameManager::Update() {
    // Escape stands for the popup's button, and only while the popup is up.
    if (input::KeyReleased("Escape") && obj_ConnectionLostPopUP->ActiveSelf()) {
        input::TakeKey("Escape");
        OnConnectionLostOkClick();
    }
    if (startScoreUpdateTimer) ScoreTime += Time::Delta();
}

void MultiplayerGameManager::ReadTotalOvers() {
    TotalOvers = GameData::StoredOvers();
}

void MultiplayerGameManager::FillPanels() {
    const DataBankManager& store = *DataBankManager::Instance();
    // A match that another mode began names and shows the player as that mode does.
    const Asset<Sprite> avatar =
        PlayerInfoAccessTable::Avatar(MatchRoad::AvatarOr(store.GetProfilePicId()));
    const MatchRoad* road = MatchRoad::Current();
    newHud->playerBehaviour->UpdatePlayerDetails(
        road ? road->PlayerName() : text::Upper(Prefs::GetString(match_prefs::kUserName)), avatar,
        avatar, Get_Remaining2XShots(), TotalOvers);
    // The bot's count comes from its scoring component. A person's is total less used, so a total
    // of 3 with 1 used shows 2; it reads 0 until the opponent's figures arrive.
    FillOpponentPanel(IsAgainstBot() ? aiScoring->GetPowerUpCount()
                                     : Get_Remaining2XShots_Opponent());
    UpdateOverBalls(0);

    // The scene may have no leaderboard. Where there is one, it stays visible only if the pot's
    // coupon has been paid.
    if (!liveLeaderBoard) return;
    if (store.Pot().isCouponPaid == 1) return liveLeaderBoard->RefreshLeaderBoardData();
    liveLeaderBoard->SetActive(false);
}

void MultiplayerGameManager::FillOpponentPanel(int powerUps) {
    newHud->opponentBehaviour->UpdatePlayerDetails(
        text::Upper(Prefs::GetString(match_prefs::kOppoName)),
        PlayerInfoAccessTable::Avatar(DataBankManager::Instance()->Get_OpponentProfileIndex()),
        nullptr, powerUps, TotalOvers);
}

// A bot or World Cup match has no second client to wait for, so the handshake never starts there.
void MultiplayerGameManager::CallDataSync() {
    if (IsAgainstBot() || IsWorldCupMode()) return;
    isEventSentSuccessfully = propsSavin = matchManager->waitingForData = false;
    InvokeRepeating("DataSync", 0.1f, 1);
}

// One tick of the opening handshake. It writes this client's start state, then waits until both
// ready flags are set and two active players are in the room. Any tick that falls short just
// returns, and the next one tries again.
void MultiplayerGameManager::DataSync() {
    if (isResultShown) return CancelInvoke("DataSync");
    // Polling goes on outside the room, so the handshake resumes by itself after a rejoin.
    if (!Rooms().InRoom()) return;
    // An opponent who left while this scene was loading has been heard by nobody.
    CheckOnlinePlayer(false);
    // Written again at each tick until the director's flag confirms it. If the write was not sent,
    // the tick ends here.
    if (!matchManager->myGpDataReady) propsSavin = SetMyGameStartState();
    if (!propsSavin) return;

    matchManager->waitingForData = true;
    if (!matchManager->myGpDataReady || !matchManager->oppoGpDataReady || !HasActivePlayers(2))
        return;
    // The repeat stops before the curtain opens, so that the match is started once.
    CancelInvoke("DataSync");
    matchManager->waitingForData = false;
    matchManager->OpenCurtain();
}

void MultiplayerGameManager::ShowIntroSequence() {
    if (IsOnlineMode()) matchManager->EnableEmojiPanel(false);
    // The loading phase may have used up some of the allowance; play begins with the full 10,000
    // ms.
    Reset_OutOfFocuse_TimeLeft();
    PlayIntroCutScene();
    if (IsOnlineMode()) CommentaryManager::Instance->PlayComment(CommentTypes::WelcomeMessage);

    MP_ScoreUI->SetActive(false);
    // Entry i belongs to ObjsToHide[i]. Without the clearing, a second intro would append entries
    // beyond the end of that list, and EndIntroSequence would index past it.
    activeStatus.clear();
    for (const Ref<Node>& object : ObjsToHide) {
        activeStatus.push_back(object->ActiveSelf());
        object->SetActive(false);
    }
}

// Every intro is switched off first, so that just the chosen one is seen.
void MultiplayerGameManager::PlayIntroCutScene() {
    for (const auto& intro : go_BatsmanIntroCutscenes) intro->SetActive(false);
    for (const auto& intro : go_StadiumCutscenes) intro->SetActive(false);

    const DataBankManager& store = *DataBankManager::Instance();
    // A World Cup match ignores the stadium of the pot.
    const std::string venue = text::Upper(IsWorldCupMode() ? "chennai" : store.Pot().stadium);
    const bool isSydney = text::Contains(venue, Stadiums::stadium_Sydney.key_stadium);
    const bool showsVenue = isSydney || text::Contains(venue, Stadiums::stadium_Mumbai.key_stadium);
    const auto& intros = showsVenue ? go_StadiumCutscenes : go_BatsmanIntroCutscenes;
    // Sydney gets stadium intro 1 and Mumbai a random stadium intro. At other venues a left-hander
    // gets batsman intro 1 and a right-hander a random batsman intro. Both lists therefore need at
    // least two entries, or at() throws.
    const bool isSpecial = showsVenue ? isSydney : store.isLeftHandBatsMan();
    (isSpecial ? intros.at(kSpecialIntro) : Random().Pick(intros))->Play_CutScene();
}

void MultiplayerGameManager::EndIntroSequence() {
    // It is called again at every over, when there is nothing left to restore.
    for (size_t i = 0; i < activeStatus.size(); ++i) ObjsToHide[i]->SetActive(activeStatus[i]);
    // Emptied so that the calls at later overs do not undo visibility changes made since the
    // intro.
    activeStatus.clear();
    StartRoutine(DelayCutOffIntroSequence());
}

Routine MultiplayerGameManager::DelayCutOffIntroSequence() {
    // Real time, so a changed time scale does not stretch the wait.
    co_await RealSeconds(0.1f);
    // At the first ball of a World Cup over the score UI stays as it is; EnableGameUI(true) can
    // still show it.
    if (IsWorldCupMode() && MatchVault::Current().scoreCard->IsFirstBallOfAnyOver()) co_return;
    MP_ScoreUI->SetActive(true);
}

void MultiplayerGameManager::EnableGameUI(bool enable) {
    if (enable) MP_ScoreUI->SetActive(true);
}

void MultiplayerGameManager::SetHandInstruction() {
    handInstruction->SetActive(true);
}

void MultiplayerGameManager::OnAIProfileButtonClick() {
    // The test is for equality, so taps after the tenth do nothing.
    if (++debugcount == kTapsForFrameRate) frameRateReadout->SetActive(true);
}

// The steps shared by the ways out of the scene. It does not touch the room; LeaveOpponent does
// that.
void MultiplayerGameManager::PrepareToLeave() {
    // The time scale is global and would carry over into the next scene.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    rematchCoroutine.Stop();
    frameRateReadout->SetActive(false);
    // The disconnect that follows is no lost connection.
    isResultShown = true;
}

void MultiplayerGameManager::LeaveOpponent() {
    if (IsAgainstBot() || !Rooms().IsConnected()) return;
    // Sent while still in the room, because an event cannot reach the opponent once this client
    // has left. The payload is the text "false", not a boolean.
    Raise(MatchEvent::RematchWish, "false");
    Rooms().LeaveRoom();
    Rooms().Disconnect();
}

void MultiplayerGameManager::LoadHome() {
    DataBankManager::Instance()->SetGameMode(GameMode::None);
    PlayButtonSound();
    PrepareToLeave();
    LeaveOpponent();
    // LeaveOpponent returns early against a bot, so a connection still open in such a match is
    // closed here.
    if (Rooms().IsConnected()) Rooms().Disconnect();
    if (Prefs::GetInt(GameData::PREFS_FYR_NEW_MODE_IPL) == 1)
        Prefs::SetInt(GameData::PREFS_FYR_NEW_MODE_IPL, 0);
    // A match that another mode began goes back there, and so does one that the single-player
    // game's online buttons began.
    MatchRoad* road = MatchRoad::Current();
    ServerManager::Instance->LoadSceneAsyncCaller(road ? road->HomeScene() : launch::Home());
}

// Leaves the room alone. LoadMPConnectionpage first tells the opponent and disconnects, then comes
// here.
void MultiplayerGameManager::OnPlayAgainInTournament() {
    PlayButtonSound();
    PrepareToLeave();
    scenes::Load(scene_names::kMatchmaking);
}

void MultiplayerGameManager::LoadMPConnectionpage() {
    LeaveOpponent();
    OnPlayAgainInTournament();
}

void MultiplayerGameManager::LoadMPHome() {
    // Goes first because leaving the room leads to OnRoomLeft, which puts up the connection notice
    // unless isResultShown is already set.
    PrepareToLeave();
    LeaveOpponent();
    scenes::Load("SceneLoadingTeams");
}

}  // namespace game
