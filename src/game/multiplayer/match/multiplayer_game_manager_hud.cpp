// The over counter, names, flags, the HUD's animations and the double-runs power-up.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/special/special_shot_name_animation.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/util/utility.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/match/director/match_manager.h"
#include "game/match/director/match_road.h"
#include "game/match/hud/game_hud_animator.h"
#include "game/match/hud/game_hud_controller.h"
#include "game/match/indicators/timing_meter_label_animator.h"
#include "game/multiplayer/hud/batsman_card.h"
#include "game/multiplayer/hud/double_runs_control.h"
#include "game/multiplayer/hud/local_player_behaviour.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/presentation/audio/menu_audio_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr auto kSuperOver = "SUPER OVER";
constexpr auto kFlagFolder = "UI/Flags/New/";
constexpr float kOpponentShotSeconds = 3;

/// The account's flag; in a match that another mode began, the side's own.
Asset<Sprite> FlagOf(const std::string& teamType, const std::string& teamId,
                     const std::string& flagId) {
    return MatchRoad::Current() ? XMLGamePlayers::GetTeamFlag(teamType, teamId)
                                : Asset<Sprite>::Find(kFlagFolder + flagId);
}

// The flag image is enabled by what it holds after the assignment, so a flag that was not found
// switches the image off.
void ShowSide(ui::Image& flag, const Asset<Sprite>& picture,
              const std::vector<Ref<ui::Image>>& pictures, int avatar) {
    flag.SetSprite(picture);
    flag.SetEnabled(bool(flag.GetSprite()));
    // Inside this loop the name picture means an avatar image and hides the flag sprite of the
    // same name.
    for (const Ref<ui::Image>& picture : pictures)
        picture->SetSprite(PlayerInfoAccessTable::Avatar(avatar));
}

// Both callers compare against their own shown flag first, so triggers are sent on a change of
// state and not on repeated calls.
void Slide(std::initializer_list<Ref<Animator>> animators, bool isShow) {
    for (const Ref<Animator>& animator : animators) {
        // A hidden animator keeps its triggers, and must not come back with both.
        animator->ResetTrigger(isShow ? "Exit" : "Entry");
        animator->SetTrigger(isShow ? "Entry" : "Exit");
    }
}

}  // namespace

// Writes the over counter from the number of balls bowled. It accepts a count for the current over
// or for the whole innings, because just the remainder within the over and whether the count is
// above zero matter.
void MultiplayerGameManager::UpdateOverBalls(int balls) {
    // The super over label doubles as a state marker: once it is shown, ball updates leave it
    // alone until other text is set.
    if (playerOvers->Text() == kSuperOver) return;
    const int ballOfOver = balls % ScoreController::BALLS_PER_OVER;
    const bool isOverDone = balls > 0 && ballOfOver == 0;
    // overCount already includes the over in progress, so one is taken off until that over is
    // done. With six balls to an over, overCount 3 and 15 balls give 2.3, while 18 balls give 3.0.
    // The test for zero keeps the label from showing -1 before the first bowler is set.
    const int overs = overCount <= 0 || isOverDone ? overCount : overCount - 1;
    playerOvers->SetText(fmt::format("OVER:{}.{}/{}", overs, ballOfOver, TotalOvers));
}

// Starts a new over as well as naming the bowler: it clears both ball strips, ends the run of
// sixes and advances overCount. A second call within the same over would therefore count an over
// too many.
void MultiplayerGameManager::SetOppoBowlerData(const MatchPlayer& player) {
    oppoBowler->SetText(player.name);
    oppoBowler_Skill->SetText(Utility::RephraseBowlingType(text::Upper(player.bowlingType)));
    ReadTotalOvers();
    ClearStrip(playerBowlingItems);
    ClearStrip(oppoBowlingItems);
    continuousSixCount = 0;
    ++overCount;
    // The label has to be set before UpdateOverBalls, which sees it and returns, so a super over
    // shows no ball count.
    if (isSuperOver()) playerOvers->SetText(kSuperOver);
    UpdateOverBalls(0);
}

// Hides the first child of each cell and leaves the cell itself in place, so an emptied strip
// keeps its layout. Each cell needs at least one child.
void MultiplayerGameManager::ClearStrip(const std::vector<Ref<Node>>& strip) {
    for (const Ref<Node>& cell : strip) cell->Child(0)->SetActive(false);
}

void MultiplayerGameManager::SetPlayersData(const MatchPlayer& striker,
                                            const MatchPlayer& nonStriker) {
    playerStriker->SetText(striker.name);
    playerNonStriker->SetText(nonStriker.name);
}

void MultiplayerGameManager::SetPlayerTeamData(const std::string& teamType,
                                               const std::string& teamId) {
    const DataBankManager& store = *DataBankManager::Instance();
    playerTeam->SetText(teamId);
    ShowSide(*playerFlag, FlagOf(teamType, teamId, store.GetMyFlagId()), playerProfilePics,
             MatchRoad::AvatarOr(store.GetProfilePicId()));
}

// The opponent's flag id comes from the saved preferences and the avatar from the session store,
// so both have to be filled in before this call.
void MultiplayerGameManager::SetOpponentTeamData(const std::string& teamType,
                                                 const std::string& teamId) {
    oppoTeam->SetText(teamId);
    ShowSide(*oppoFlag,
             FlagOf(teamType, teamId, platform::Prefs::GetString(match_prefs::kOppoFlag)),
             oppoProfilePics, DataBankManager::Instance()->Get_OpponentProfileIndex());
}

void MultiplayerGameManager::ResetGameHudUi() {
    newHud->playerBehaviour->ResetAfterEachOver();
    newHud->opponentBehaviour->ResetAfterEachOver();
}

void MultiplayerGameManager::ShowScoreBoard(bool isShow) {
    // The exchange stores the new state and yields the old one, so asking for the state already
    // shown sends no trigger.
    if (std::exchange(isScoreBoardShown, isShow) == isShow) return;
    Slide({playerScorecardAnim, oppoScorecardAnim}, isShow);
}

// Showing the cards brings the scoreboard in too, but hiding them leaves it up. The scoreboard has
// its own flag, so it does not slide in twice.
void MultiplayerGameManager::ShowOppoAndPlayerCards(bool isShow) {
    if (std::exchange(areCardsShown, isShow) == isShow) return;
    Slide({BottomCardsAnimator, overCountAnim}, isShow);
    if (!isShow) return;
    ShowScoreBoard(true);
    CoolBatsman();
}

// Puts out the batsman's fire effect unless at least two sixes in a row are counted. A new over
// resets that count, so the effect does not outlast the next showing of the cards after it.
void MultiplayerGameManager::CoolBatsman() {
    if (continuousSixCount > 1) return;
    if (obj_BatsmenCardAnimatorObj) obj_BatsmenCardAnimatorObj->SetActive(false);
    isOnFire = false;
}

void MultiplayerGameManager::PlayAnimation_GameHud(bool isExit) {
    gameHud_Animator->PlayAnimation_Scoreboard(isExit);
}

void MultiplayerGameManager::PlayAnimation_LastBall(bool isExit) {
    gameHud_Animator->PlayAnimation_LastBall(isExit);
}

void MultiplayerGameManager::Set_OpponentBowler_PlayerCardUi(const std::string& formatedId,
                                                             const MatchPlayer& player) {
    // The squads of a match that another mode began are no cards: its bowler has none to show.
    if (MatchRoad::Current()) return newHud->Set_OpponentBowlerCard(std::nullopt);
    auto card = DataBankManager::Instance()->PlayerCardWithFormattedId(formatedId);
    if (!card) log::Warning("We got some issue in settin oppo bowler card");
    // The stored card supplies the base, and the live player overwrites level, jersey, name and
    // id. Without a stored card the empty optional is still passed on, so the HUD is told that
    // there is none.
    if (card) {
        card->cur_level = player.levelNo;
        card->jersey = player.jersey;
        card->name = player.name;
        card->unique_id = player.unique_id;
    }
    newHud->Set_OpponentBowlerCard(card);
}

void MultiplayerGameManager::ShowBatsmenData(const MatchPlayer& player) {
    batsmanCard->Show(player);
}

void MultiplayerGameManager::ShowOpponentSpecialShot(int id) {
    if (!opponentSpecialShot) return;
    const DataBankManager& store = *DataBankManager::Instance();
    const std::vector<UserPlayerCard> team = store.Get_OpponentTeam();
    // The first card of the opponent's team decides the premium look for the whole team. An empty
    // team or a first entry without a player card counts as not premium.
    const bool isPremium = !team.empty() && team.front().playerCard &&
                           store.isPremiumPlayer(team.front().playerCard->unique_id);
    opponentSpecialShot->Show(static_cast<SpecialShotNames>(id), kOpponentShotSeconds, true,
                              isPremium);
}

// The number left is derived and not stored: an allowance of 3 with 1 used gives 2. Whoever
// changes either number has to refresh the sticks afterwards.
int MultiplayerGameManager::Get_Remaining2XShots() const {
    return battingJoystickController->teamBatPowerCount - powerUpsUsed;
}

void MultiplayerGameManager::InitializePowerUpButtons() {
    doubleRunsControl->SetActive(Get_Remaining2XShots() > 0);
    Set_2XPowerSticks(Get_Remaining2XShots());
}

void MultiplayerGameManager::ShowPowerUp() {
    doubleRunsControl->SetActive(true);
    doubleRunsControl->SetUsable(true);
    Set_2XPowerSticks(Get_Remaining2XShots());
}

// Leaves the control visible but unusable, and ShowPowerUp makes it usable again.
void MultiplayerGameManager::HidePowerUp() {
    doubleRunsControl->SetUsable(false);
    Set_2XPowerSticks(Get_Remaining2XShots());
}

// The control and the player's HUD panel show the same number, so updates go through here to keep
// them equal.
void MultiplayerGameManager::Set_2XPowerSticks(int remaining) {
    doubleRunsControl->ShowSticks(remaining);
    newHud->Show_2XPower_Player(remaining);
}

// Spends one power-up on the current ball. Both refusals come before any change, so a second press
// while double runs are on costs nothing.
void MultiplayerGameManager::EnableDoubleRuns() {
    DataBankManager& store = *DataBankManager::Instance();
    if (Get_Remaining2XShots() <= 0) return Set_2XPowerSticks(Get_Remaining2XShots());
    if (store.DoubleRunsEnabled) return log::Info("Double runs are on already");

    powerUpUsedThisBall = true;
    // The use is counted before the animation, because Play2xAnimation reads the number left: with
    // 3 allowed and none used, the pulse is given 2.
    ++powerUpsUsed;
    store.Enable2XRuns();
    Play2xAnimation();
    CommentaryManager::Instance->PlayComment(CommentTypes::DoubleRunsActivated);
    // Records the number of completed balls at the moment of activation, so the entry is 0 if no
    // ball has been completed yet.
    twoXList.push_back(matchManager->scoreController->BallsComplete());
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->PlayPowerUpEnableClickSound();
}

void MultiplayerGameManager::Play2xAnimation() {
    if (const auto label = TimingMeter_LabelAnimator::Instance())
        label->ShowAnimation_2XActivated();
    doubleRunsControl->Pulse(Get_Remaining2XShots());
}

// The count is stored before the opponent's remaining number is asked for, so that the panel is
// refreshed after the change.
void MultiplayerGameManager::SetOpponentUsedCount(int count) {
    oppoPowerUpUsed = count;
    newHud->Show_2XPower_Opponent(Get_Remaining2XShots_Opponent());
}

}  // namespace game
