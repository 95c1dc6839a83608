/*
 * Carries a match from its stored settings to a loaded ground, and holds small helpers for the
 * state of the ball. Awake readies the players and Start reads the settings; the ground is then
 * requested at once in score mode, or later through OpenCurtain. Its two callbacks either set the
 * scene up and choose the first side, or tell the player and lead home. The settings must be read
 * before the curtain opens, because matchFormat decides both when the ground is requested and
 * whether the scene is enabled.
 */
#include "game/match/director/match_manager.h"

#include "engine/ui/label.h"
#include "game/batting/ai/auto_score.h"
#include "game/batting/ball/ball.h"
#include "game/batting/bot/intelligent_scorer.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/joystick_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/cards/appearance/premium_assets_data.h"
#include "game/foundation/assets/addressable_loader.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utility.h"
#include "game/home/popups/generic_popup.h"
#include "game/match/director/match_road.h"
#include "game/match/hud/waiting_panel.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/hud/emoji_panel.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/cutscenes/batsman_enter_cut_scene.h"
#include "game/presentation/cutscenes/dugout_manager.h"
#include "game/presentation/stadium/curtain.h"
#include "game/presentation/stadium/stadium_manager.h"
#include "game/presentation/stadium/stadiums.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/leaderboards/live_leader_board.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(MatchManager);

using platform::Prefs;

namespace {

// LoadMatchSetting turns any number of overs that is not a key here into kLongestMatch, so that
// value must itself stay a key, or the lookup with `at` would throw.
const std::map<int, MatchOvers> kMatchLengths{
    {1, MatchOvers::Overs_1},   {2, MatchOvers::Overs_2},   {3, MatchOvers::Overs_3},
    {4, MatchOvers::Overs_4},   {5, MatchOvers::Overs_5},   {10, MatchOvers::Overs_10},
    {15, MatchOvers::Overs_15}, {20, MatchOvers::Overs_20}, {50, MatchOvers::Overs_50}};
constexpr int kLongestMatch = 50;

}  // namespace

// An older format's road wins over online mode; with neither, no players are loaded here.
void MatchManager::Awake() {
    Instance = this;
    if (const MatchRoad* road = MatchRoad::Current()) {
        // The older formats play their own sides, whatever cards the live match lends.
        xmlGamePlayers->LoadStoredSides(road->Format());
    } else if (IsOnlineMode()) {
        xmlGamePlayers->LoadAllPlayers();
    }
    // The match gets its own copy of the chosen time, which is 1 when none has been stored.
    Prefs::SetInt(GameData::PREFS_CUR_MATCH_TIME, Prefs::GetInt(GameData::PREFS_MATCH_TIME, 1));
    if (IsWorldCupMode())
        MatchVault::Current().OnBatsmanSelected.Add(this, &MatchManager::UserBatsmanSelected);
}

void MatchManager::Start() {
    curtain->Shut(Curtain::EventType::None);
    _intelligentScorer = FindByType<IntelligentScorer>(Inactive::Include);
    if (IsOnlineMode() && mpGameManager->liveLeaderBoard)
        mpGameManager->liveLeaderBoard->RefreshMatchCountUi();
    LoadMatchSetting();
    soundManager->PlaySound(SoundManager::SoundType::AudienceNoise, true, true);
    useVisualJoystick = IsPlayerTeamBatting() && Prefs::GetInt("PREFS_JOYSTICK_CONTROLS") == 1;

    // Against another player, the online controller opens it once both have arrived.
    if (matchFormat == GameData::kFormatScoreMode) OpenCurtain();
}

// The flag is set when the ground is asked for, not when it stands, so a load that failed or is
// still running is unloaded too. The loader itself may already be gone by now.
void MatchManager::OnDestroy() {
    if (!isStadiumRequested) return;
    if (const Ref<AddressableLoader> loader = AddressableLoader::Instance()) loader->Unload_Scene();
}

void MatchManager::LoadMatchSetting() {
    totalWickets =
        GameData::StoredInRange(PP_TOTAL_WICKETS, Score::MAX_WICKETS, 1, Score::MAX_WICKETS);
    matchFormat = GameData::MatchFormat();
    if (matchFormat == GameData::kFormatScoreMode) Prefs::SetInt("PREFS_QUCIKMATCH_FEE", 0);
    playerTeamId = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    oppoTeamId = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
    Prefs::SetString("PREFS_LAST_SAVED_RAIN_TIME", "");

    totalOvers = GameData::StoredOvers();
    // A stored 7 has no entry in the table, so totalOvers becomes 50 and matchOvers Overs_50; both
    // have to change together.
    if (!kMatchLengths.contains(totalOvers)) totalOvers = kLongestMatch;
    matchOvers = kMatchLengths.at(totalOvers);
    difficulty = GameData::StoredDifficulty();
    // The stored number counts from 1, so 2 becomes the enum value 1. A difficulty outside the
    // list leaves matchDifficulty as it was.
    if (Holds(GameData::QUICKMATCH_DIFFICULTIES, difficulty))
        matchDifficulty = static_cast<MatchDifficulty>(difficulty - 1);
    // The bowling side works out how many overs one bowler may have, and the score gets the same
    // limit. matchOvers has to be set by now.
    scoreController->SetMaxBowlerOvers(bowlingController->SetMatchOvers(matchOvers));
}

std::string MatchManager::Get_StadiumAddress() {
    // The pot is read only outside the World Cup, which has one fixed ground.
    const StadiumData& stadium = IsWorldCupMode()
                                     ? Stadiums::stadium_Chennai
                                     : Stadiums::Named(DataBankManager::Instance()->Pot().stadium);
    return std::string(stadium.address_Stadium);
}

// The first call sets the flag and loads; later calls return at once. A failed load does not clear
// it, so the ground is not requested twice in one match.
void MatchManager::OpenCurtain() {
    // Both the room's entries and the opponent's event may ask for it.
    if (std::exchange(isStadiumRequested, true)) return;
    AddressableLoader::Instance()->LoadScene(Get_StadiumAddress(),
                                             WhileAlive(this, &MatchManager::OnStadiumLoaded),
                                             WhileAlive(this, &MatchManager::OnStadiumFailed));
}

void MatchManager::OnStadiumFailed() {
    curtain->CloseLoadingPanel();
    // Holding the pointer here keeps the ticket alive through the call. Without a ticket there is
    // no game to call off, and only the popup is shown.
    const std::shared_ptr<GameAuth> ticket = DataBankManager::Instance()->_gameAuth;
    if (IsOnlineMode() && ticket) {
        // The server calls a game off in its first seconds, and gives the stakes back.
        ServerManager::Instance->PostGameCancelStatus(
            DataBankManager::Instance()->Pot()._id, ticket->game_id,
            [](const APIResponse&) { ServerManager::Instance->RefreshUserData(); });
    }
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = "This ground could not be loaded, so the match cannot begin. Nothing has been "
                   "taken for it.",
        .YesButtonString = "HOME",
        .YesButtonCallback = WhileAlive(this, [this] { mpGameManager->LoadHome(); }),
    });
}

// The teams are handed over and the scene is switched on before PlayerChooseTeam, which every mode
// reaches.
void MatchManager::OnStadiumLoaded() {
    if (IsMultiplayerMode()) {
        if (IsOnlineMode()) {
            mpGameManager->SetPlayerTeamData(
                GetPlayerTeamType(), Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND"));
            mpGameManager->SetOpponentTeamData(
                GetOpponentTeamType(),
                Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS"));
        }
        EnableGameScene(true);
    }
    PlayerChooseTeam(Team::Batting, Innings::First, false);
}

// The time scale goes back to its default whether the scene is shown or hidden, so a changed speed
// does not carry over.
void MatchManager::EnableGameScene(bool enable) {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    gameScene->SetActive(enable);
    if (enable) soundManager->PlaySound(SoundManager::SoundType::AudienceNoise, true, true);
    SetMatchLighting(false);
}

void MatchManager::EnableSides(bool enable) {
    battingController->Enable(enable);
    bowlingController->Enable(enable);
    fielderController->Enable(enable);
}

void MatchManager::EnableEmojiPanel(bool enable) {
    if (_emojiPanel) _emojiPanel->ShowPage(enable);
}

// In the World Cup every call is dropped, including those that would hide the panel.
void MatchManager::ShowWaitingMessage(bool enable, WaitingMessageType type) {
    if (!IsWorldCupMode()) waitingPanel->Show(enable, type);
}

RoutineHandle MatchManager::After(float seconds, std::function<void()> action) {
    return Utility::InvokeLater(this, std::move(action), seconds);
}

// Go through here rather than assign `state`, or HasEntered will miss the step.
void MatchManager::SetCurrentState(State value) {
    state = value;
    states.push_back(value);
}

// Looks through the whole history, not just the current state: after BallDelivered, Boundary,
// BallCaught it still finds Boundary.
bool MatchManager::HasEntered(std::initializer_list<State> any) const {
    return std::ranges::find_first_of(states, any) != states.end();
}

// A no-ball does not complete an over, even when the score stands at the start of a new one.
bool MatchManager::IsOver() const {
    return scoreController->IsNewOver() &&
           (ballType == BallType::None || ballType == BallType::GoodBall);
}

bool MatchManager::IsMultiplayerMode() const {
    return matchFormat == GameData::kFormatScoreMode ||
           matchFormat == GameData::kFormatPlayerVsPlayer;
}

}  // namespace game
