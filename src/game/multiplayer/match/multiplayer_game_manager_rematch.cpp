// Playing the same opponent again.
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/objects.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/util/utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/presentation/audio/menu_audio_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/results/level_over_ui_controller.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using ConnectionType = DataBankManager::OneVsOneConnectionType;

/// Time for the other player to make the new room.
constexpr float kJoinDelay = 5;
// The keep-alive is longer than the countdown, so a user who puts the game in the background
// during those six seconds does not lose the room.
constexpr float kCountdownSeconds = 6, kRematchKeepAliveSeconds = 45;
constexpr double kBotOfferSeconds = 30;
constexpr int kBotOfferPercent = 50;

void PlayPanelSound() {
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->PlayPanelOpenSound();
}

// The role is stored before the scene is loaded. It is a static member, so it outlives the current
// scene and matchmaking can read it.
void MeetAgain(ConnectionType role) {
    DataBankManager::oneVsOneConnectionType = role;
    ServerManager::Instance->LoadSceneAsyncCaller(scene_names::kMatchmaking, true);
}

}  // namespace

// rematchCount adds up requests from both sides. If A asks first, both clients count 1; when B
// then asks, B reaches 2 here and joins, while A reaches 2 in Rematch and creates the room.
void MultiplayerGameManager::RPC_RequestRematch() {
    if (!Rooms().InRoom()) return m_levelOverUIController->Show_OneVOneStatus("opponent left");
    if (++rematchCount == 2) {
        m_levelOverUIController->Show_OneVOneStatus("waiting...");
        StartRoutine(WaitAndConnect());
    }
    // Sent for the second request as well, because that call is what makes the other client create
    // the room.
    Rooms().CallRemote(room_keys::kRematch, platform::RoomClient::CallTarget::Others);
}

Routine MultiplayerGameManager::WaitAndConnect() {
    m_levelOverUIController->Start_OneVOne_WaitingAnimation();
    co_await RealSeconds(kJoinDelay);
    MeetAgain(ConnectionType::Join);
}

void MultiplayerGameManager::Rematch() {
    // Two such calls must not take the user out of a running match.
    if (!isResultShown) return;
    m_levelOverUIController->Show_OneVOneStatus("opponent challenges you for rematch");
    if (++rematchCount == 2) MeetAgain(ConnectionType::Create);
}

void MultiplayerGameManager::OnRematchClick() {
    if (isPlayerRematch) return;
    PlayPanelSound();
    // A bot that is not offering a rematch answers after 1 to 3 seconds, so the refusal does not
    // come in the same instant as the click.
    if (IsAgainstBot() && !isAIRandomEnabled) {
        Utility::InvokeLater(this, [this] { DeclineRematch(); }, Random().Range(1.0f, 3.0f));
    } else if (IsAgainstBot() && Time::RealNow() - _resultTime >= kBotOfferSeconds) {
        DeclineRematch();
    }
    AskForRematch();
}

void MultiplayerGameManager::Check_Rematch() {
    if (isPlayerRematch) return;
    if (IsAgainstBot() && !isAIRandomEnabled) isOppoRematch = false;
    AskForRematch();
}

// Callers test isPlayerRematch first, so setting it here keeps a second wait from starting. A bot
// gets no event, since there is no other client to tell.
void MultiplayerGameManager::AskForRematch() {
    if (!IsAgainstBot()) Raise(MatchEvent::RematchWish, "true");
    isPlayerRematch = true;
    rematchCoroutine = StartRoutine(WaitForRematch());
}

// Serves for a bot's offer and for a real opponent's wish alike. The sound plays when the wish
// changes from no to yes, so a repeated event stays silent.
void MultiplayerGameManager::AIRematchData() {
    if (!std::exchange(isOppoRematch, true)) PlayPanelSound();
}

void MultiplayerGameManager::DeclineRematch() {
    isOppoRematch = false;
    PlayPanelSound();
}

void MultiplayerGameManager::EnableHomeButton() {
    if (const Ref<TopbarManager> topBar = FindByType<TopbarManager>()) topBar->UpdateTopBar();
    if (IsAgainstBot() && !isOppoLostConnection && Random().Range(0, 100) < kBotOfferPercent)
        StartRoutine(OfferBotRematch());
}

// The offer appears after 3 to 6 seconds and lasts another 5 to 8, so it ends 8 to 14 seconds
// after the start. A click before it appears leaves WaitForRematch waiting until the bot agrees.
Routine MultiplayerGameManager::OfferBotRematch() {
    isAIRandomEnabled = true;
    _resultTime = Time::RealNow();
    co_await Seconds(Random().Range(3.0f, 6.0f));
    AIRematchData();
    co_await Seconds(Random().Range(5.0f, 8.0f));
    isAIRandomEnabled = false;
    DeclineRematch();
}

Routine MultiplayerGameManager::WaitForRematch() {
    // Both wishes have to hold at the same moment. Once this has passed they are not tested again,
    // so a bot's later refusal does not stop the countdown.
    co_await Until([this] { return isPlayerRematch && isOppoRematch; });
    platform::Prefs::SetString(match_prefs::kMinimizedTime, "");
    DataBankManager::Instance()->isGamePlayStarted = true;
    if (IsAgainstBot()) {
        GameData::SetAIDifficulty(AI_DIFFICULTY::AI_Random);
        // Comes after the general choice so that it replaces it: a user who beat the bot meets the
        // competitive setting next.
        if (isWon) GameData::aI_DIFFICULTY = AI_DIFFICULTY::AI_Competitive_Win;
    } else {
        Rooms().SetKeepAliveInBackground(kRematchKeepAliveSeconds);
    }

    co_await RealSeconds(kCountdownSeconds);
    GameData::isRematch = true;
    // The room is tested after the countdown, since it may have been lost in those seconds. In
    // that case the user is taken home instead of into a match without an opponent.
    if (IsAgainstBot()) {
        scenes::Load(scene_names::kLoadingMatch);
    } else if (Rooms().InRoom()) {
        // Puts the normal background limit back, as the longer one was meant for the countdown.
        Rooms().SetKeepAliveInBackground(OUTOFFOCUS_TIME);
        Rooms().LoadScene(scene_names::kLoadingMatch);
    } else {
        scenes::Load(scene_names::kLoadingHome);
    }
}

}  // namespace game
