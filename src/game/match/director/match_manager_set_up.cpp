/*
 * Takes a match from the choice of sides to the moment the bowler starts his run-up.
 * PlayerChooseTeam sets up an innings, the batsmen and the bowler are then selected, and both
 * forms of BowlerSelected pass through PrepareOver unless it is a hot update. GameReady follows,
 * often after the bowler's introduction, and calls Ready, which clears what belongs to the last
 * ball and ends in StartPlay. When a lesson is running, StartPlay holds the ball back, and a
 * routine later repeats the introduction and so comes round to Ready again. The online, career and
 * remaining modes share this path but branch at the selections and on the HUD.
 */
#include "game/match/director/match_manager.h"

#include <array>

#include "engine/animation/animator.h"
#include "game/batting/ai/auto_score.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/bot/intelligent_scorer.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/input/joystick_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/saved/match_state_saver.h"
#include "game/match/stumps/stump_controller.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/offline_modes/tutorial/tutorial_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/presentation/cutscenes/batsman_enter_cut_scene.h"
#include "game/presentation/stadium/curtain.h"
#include "game/presentation/stadium/stadium_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr float kBowlerIntroSeconds = 4;
constexpr float kBowlerCameraDelay = 0.5f;

constexpr std::array kBowlerIntroStates{"cut_sce_avatar_bowler_ready_scrub_ball",
                                        "a_bowl_rollInHand", "a_bowl_scurbBallBend"};

/// By `BowlingType`.
constexpr std::array kBowlerIntroComments{
    CommentTypes::RightArmPace,    CommentTypes::RightArmMediumFast,
    CommentTypes::LeftArmPace,     CommentTypes::LeftArmMediumFast,
    CommentTypes::RightArmOffSpin, CommentTypes::RightArmLegSpin,
    CommentTypes::LeftArmOffSpin,  CommentTypes::LeftArmLegSpin};

/// A bot that is meant to lose may be caught twice in an over.
int BotCatchesPerOver() {
    return IntelligentScorer::CurrentDifficulty() == BotInnings::IsDifficulty::Easy ? 2 : 1;
}

ControlType ManualIf(bool manual) {
    return manual ? ControlType::Manual : ControlType::Auto;
}

/// Brings the older modes' tips back until those for the user's side have been seen.
void RenewOlderTutorial(bool userBats) {
    // Zero, which is also what a key never stored gives, means that this side's tips are unseen.
    // Any other value leaves PREFS_TUTORIALS as it is.
    if (Prefs::GetInt(userBats ? "PREFS_TUTORIALS_BATTING" : "PREFS_TUTORIALS_BOWLING") == 0)
        Prefs::SetInt("PREFS_TUTORIALS", 1);
}

}  // namespace

// Side and innings are stored first, because the IsPlayerTeam checks and StartInnings go by them.
// The controllers must know their teams before StartInnings asks them for these.
void MatchManager::PlayerChooseTeam(Team team, Innings whichInnings, bool hotUpdate) {
    playerTeam = team;
    innings = whichInnings;
    if (IsPlayerTeamBowling()) useVisualJoystick = false;
    battingController->ChooseTeam(team);
    bowlingController->ChooseTeam(team);

    // Must come before the two fetches, or the controllers would take the squads as they were
    // before the restoration.
    RestoreSavedSquads();
    battingController->FetchPlayers(xmlGamePlayers);
    bowlingController->FetchPlayers(*xmlGamePlayers);

    StartInnings();
    battingController->SetControlType(ManualIf(IsPlayerTeamBatting()));
    bowlingController->SetControlType(ManualIf(IsPlayerTeamBowling()));
    // A hot update rebuilds the teams, the score and the controls, and leaves the pad, the
    // selections, the scene and the curtain alone.
    if (hotUpdate) return;

    ShowPad(false);
    if (matchFormat == GameData::kFormatCareer) {
        battingController->SelectBatsman(false);
    } else if (IsOnlineMode()) {
        battingController->SelectBatsman(true);
    } else {
        StartWorldCupInnings();
    }
    EnableGameScene(true);
    curtain->Open(Curtain::EventType::None);
}

// All or nothing: without a saved match, its format and players on both sides, the squads stay as
// they are. One empty list is enough to stop it, so a saved side is not set against a fresh one.
void MatchManager::RestoreSavedSquads() {
    const std::optional<MatchState> saved = MatchStateSaver::LoadMatchState();
    const MatchState::Format* format = saved ? MatchStateSaver::GetFormat(*saved) : nullptr;
    if (!format) return;
    const MatchState::Format::Squad mine = format->PlayerSquad(), theirs = format->OpponentSquad();
    if (mine.playerIds.empty() || theirs.playerIds.empty()) return;
    xmlGamePlayers->SetSavedMyTeamPlayers(mine.playerIds, mine.captainId, mine.keeperId);
    xmlGamePlayers->SetSavedOpponentTeamPlayers(theirs.playerIds, theirs.captainId,
                                                theirs.keeperId);
}

void MatchManager::StartInnings() {
    const MatchTeam batting = battingController->GetTeam(), bowling = bowlingController->GetTeam();
    const bool isChase = innings == Innings::Second;
    // Winning takes one run more than the first innings made: 150 gives a target of 151. RunsTaken
    // must be read before InningsReset below starts the new count. In the first innings 0 stands
    // for no target.
    targetRuns = isChase ? scoreController->RunsTaken() + 1 : 0;
    // A chase is paced by its target and the overs available; a first innings has no target, so
    // the two sides' ranks and the default rate for this length and difficulty decide.
    const float potentialRunRate =
        isChase ? AutoScore::GetPotentialRunRate(targetRuns, totalOvers)
                : AutoScore::GetPotentialRunRate(
                      batting.battingRank, bowling.bowlingRank,
                      autoScore->GetDefaultRunRate(matchOvers, matchDifficulty));
    scoreController->InningsReset(totalOvers, totalWickets, targetRuns, potentialRunRate, innings,
                                  true);
    if (IsOnlineMode()) {
        scoreController->SetBattingTeam(batting);
        scoreController->SetBowlingTeam(bowling);
    }
    battingController->StartInnings();
    ballResults.clear();
}

void MatchManager::StartWorldCupInnings() {
    MatchVault& vault = MatchVault::Current();
    // Picks the bowler whom the next line reads back from the vault, so it has to come first.
    vault.SetOpponentBowler();
    // Offline and with wcLastball false, this prepares the over but plays no introduction, so
    // nothing has scheduled GameReady yet. It is called below, or left to the selection screen
    // while the user has no batsman.
    BowlerSelected(vault.GetCurrentBowlerData(), vault.GetCurrentBowlingType(), false);
    if (vault.HasUserBatsmanSelected()) {
        GameReady();
    } else {
        WorldCupInGameUIManager::instance->GameStartUIHandler();
    }
}

// Ignored outside online play. The score learns the pair first, then the striker and non-striker
// are named by id. The introduction started at the end is closed again by ShowBowlerSelections.
void MatchManager::BatsmenSelected(const MatchPlayer& striker, const MatchPlayer& nonStriker,
                                   ControlType) {
    if (!IsOnlineMode()) return;
    scoreController->SetBatsmen(striker, nonStriker);
    SetStriker(striker.id);
    SetNonStriker(nonStriker.id);
    fielderController->AssignFaceToPlayers(*xmlGamePlayers, playerTeam);
    if (!GameData::isGamePlay_FTUE) mpGameManager->ShowIntroSequence();
}

void MatchManager::NewBatsmanSelected(const MatchPlayer& newBatsman, const MatchPlayer& oldBatsman,
                                      ControlType) {
    scoreController->SetBatsmen(newBatsman, oldBatsman);
    // Goes by the order of the State values: BallPlayed and those declared after it pass. Before
    // the innings' first counted ball the pair on the field is left as it is.
    if (state >= State::BallPlayed && scoreController->BallsComplete() > 0)
        battingController->SetStrikerAndNonStriker();
    // The flag falls only when the scene calls back, so until then the selection still counts as
    // open.
    batsmanEnterCutScene->StartBatsmenEnterScene(battingController->GetFlag(), newBatsman,
                                                 [this] { isSelectNewBatsmen = false; });
}

void MatchManager::OnExpire_IntroCutscene() {
    ShowBowlerSelections();
}

void MatchManager::ShowBowlerSelections() {
    // Ended before either branch, as both can lead to the bowler's own introduction.
    mpGameManager->EndIntroSequence();
    if (IsOnlineMode()) {
        bowlingController->SelectBowler();
    } else {
        // Offline nobody is asked: the bowler comes from the vault, and the type given here
        // becomes currBowlingType.
        BowlerSelected(MatchVault::Current().GetCurrentBowlerData(), BowlingType::RightArmFast,
                       false);
    }
}

void MatchManager::BowlerSelected(const MatchPlayer& bowlerProfile, BowlingType bowlingType,
                                  ControlType, bool hotUpdate) {
    if (IsOnlineMode()) {
        scoreController->SetBowler(bowlerProfile.id);
        fielderController->AssignPlayers(*xmlGamePlayers, bowlerProfile, playerTeam);
    }
    fielderController->OverComplete(bowlingType, matchOvers, scoreController->TotalOversComplete());
    // A hot update has the bowler and the field in place by now. Going on would stop the ball,
    // reset the HUD and play the introduction again.
    if (hotUpdate) return;

    PrepareOver();
    // Renewed for each over, after the preparation that both overloads share; the overload below
    // leaves this count alone.
    FieldingManager::_instance->AIPreOverCatchCount = BotCatchesPerOver();
    ShowBowlerIntro(bowlingType);
}

// Apart from wcLastball and online play, this only prepares the over, and the caller must see to
// GameReady. With the introduction, GameReady is scheduled from there.
void MatchManager::BowlerSelected(const CricketPlayer& bowler, BowlingType bowlingType,
                                  bool wcLastball) {
    bowlingController->BowlerSelected(bowler);
    fielderController->OverComplete(bowlingType, matchOvers, scoreController->TotalOversComplete());
    currBowlingType = bowlingType;
    PrepareOver();
    if (wcLastball || IsOnlineMode()) ShowBowlerIntro(bowlingType);
}

void MatchManager::PrepareOver() {
    ball->Stop();
    ball->SetActive(true);
    // The exchange returns the old value and leaves the flag set, so the totals are updated for
    // the first over and not again until something clears PowerUpSetted.
    if (!std::exchange(PowerUpSetted, true)) mpGameManager->UpdateTotalPowerups();
    bowlingController->bowler->SetInitPos(ball->node);
    mpGameManager->ResetGameHudUi();
    ShowBatsmenOnHud();

    FieldingManager::_instance->CanPlayMissCatch = true;
    // Refills each shot's allowance for the over from its full count. The reference matters: a
    // copy would leave the controller's list unchanged.
    for (DropShotsProperty& shot : battingController->dropShotProperty) shot.overCount = shot.count;
    battingController->battingJoystickController->DisableAllHighlighter();
    battingController->battingJoystickController->RadarHighlighter();
}

void MatchManager::ShowBowlerIntro(BowlingType bowlingType) {
    ShowPad(false);
    mpGameManager->Reset_OutOfFocuse_TimeLeft();
    // Relies on Range leaving out its upper bound. With three states the draw must be 0, 1 or 2,
    // since the index below is not checked.
    randomVal = Random().Range(0, static_cast<int>(kBowlerIntroStates.size()));
    bowlingController->bowler->animator->Play(kBowlerIntroStates[randomVal]);
    // Indexed by the enum's value, so the table has to keep the order of BowlingType; at() throws
    // for a value past its end.
    CommentaryManager::Instance->PlayComment(
        kBowlerIntroComments.at(static_cast<size_t>(bowlingType)), 0);
    cameraManager->bowlerIntroCam->SetActive(true);
    // The way on to play after four seconds. The method is found by its name, so renaming it means
    // changing this string too.
    Invoke("GameReady", kBowlerIntroSeconds);
}

// Either statistics panel may be absent, hence the null checks. If Ready gives way to a lesson,
// the introduction's camera still goes off here and comes on again with the repeated introduction.
void MatchManager::GameReady() {
    hasMatchStarted = true;
    Ready();
    if (BowlStatUI) BowlStatUI->SetActive(false);
    if (WorldCupInGameUIManager::instance)
        WorldCupInGameUIManager::instance->WcBowlerStats->SetActive(false);
    cameraManager->bowlerIntroCam->SetActive(false);
}

void MatchManager::Ready() {
    mpGameManager->isPlayerDataUpdated = false;
    mpGameManager->isOppoDataUpdated = false;
    mpGameManager->isPlayerLastballCompleted = false;
    EnableEmojiPanel(true);
    if (!IsWorldCupMode()) mpGameManager->ShowPowerUp();
    ball->Enable(true);
    SetMatchLighting(weather.isRaining || weather.isCloudy || weather.isDrizzling);
    // Once the match is over, the HUD flags, the ball and the lighting are still renewed, but no
    // further ball begins.
    if (gameStatus == GameStatus::GameEnded) return;

    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    gameStatus = GameStatus::GameStarted;
    if (joystickController) joystickController->Reset();
    // Emptied before the new state is set; the other way round, it would discard what
    // SetCurrentState had just recorded.
    states.clear();
    SetCurrentState(State::Ready);
    mpGameManager->EnableGameUI(true);
    ShowPad(true);
    fieldersInvolved.clear();
    // Must read the last ball's type before the next line wipes it. A good ball uses up the free
    // hit, while any other type carries it over to the coming ball.
    if (ballType == BallType::GoodBall) freeHit = false;
    ballType = BallType::None;

    ReadySides();
    scoreController->Reset();
    StartPlay();
}

void MatchManager::ReadySides() {
    battingController->Ready();
    bowlingController->Ready();
    fielderController->Ready();
    stumpController->Ready();
    if (IsOnlineMode()) {
        // Needs the bowler's profile, so a bowler must have been selected before an online ball is
        // readied.
        battingController->SetBattingPower(bowlingController->bowler->GetProfile());
        ShowBatsmenOnHud();
        mpGameManager->ShowOppoAndPlayerCards(true);
        stadiumManager->EnableAudienceAnim(false);
    }
    // Offline the stumps are set for a right-hander whoever bats, and the striker is not looked
    // at.
    const bool isLeftHand = IsOnlineMode() && battingController->striker->isLeftHand;
    stumpController->BatsmanSide(isLeftHand ? BallDetector::Side::Left : BallDetector::Side::Right);
}

void MatchManager::ShowPad(bool show) {
    // The flag goes through unchanged, whatever the callee's name suggests: Ready passes true for
    // play, the introduction false.
    battingController->battingJoystickController->GameUIHide(show);
}

void MatchManager::ShowBatsmenOnHud() {
    if (!IsOnlineMode()) return;
    mpGameManager->SetPlayersData(battingController->striker->GetProfile(),
                                  battingController->nonStriker->GetProfile());
}

void MatchManager::StartPlay() {
    // Zero marks a player who has not been taught yet. The key is not stored here, so the lesson
    // has to store it, or the ball after the lesson would bring it up again.
    if (IsOnlineMode() && Prefs::GetInt("MatchMakingFirstTime") == 0) {
        // Raised before the check below, since a listener may be what starts the tutorial. If none
        // is running afterwards, the ball goes ahead as usual.
        OnControlsToTeach.Raise({direction, Loft, Stroke, TwoXButton});
        // The lesson covers the screen while the bowler waits at his mark. The ball that follows
        // it must not come at once: the player first gets the screen to himself.
        if (TutorialManager::Instance && TutorialManager::Instance->IsTutorialRunning())
            return void(StartRoutine(IntroduceAfterLesson()));
    }
    if (!IsMultiplayerMode() && matchFormat != GameData::kFormatCareer)
        RenewOlderTutorial(IsPlayerTeamBatting());

    // The bowler is put on his mark before he starts; reversed, his run-up would begin from where
    // the last ball left him.
    bowlingController->SetBowlerInitPos();
    bowlingController->StartBowling();
    battingController->StartBatting();
    battingController->PlayStrikerIdleAnim();
    FieldingResetEachBall();
    // A TwoFielderBall keeps the fielders where they stand; other balls send them back to their
    // positions.
    if (bowlingController->ballNftTypes != BowlingController::BallNftTypes::TwoFielderBall)
        FieldingManager::_instance->ResetFielderPositions();
    After(kBowlerCameraDelay, [this] { cameraManager->EnableBowlerCamera(); });
}

// The cue of every over: the bowler's introduction, then the pad and his run-up.
Routine MatchManager::IntroduceAfterLesson() {
    // A tutorial manager that has gone also ends the wait, so play cannot hang on a lesson whose
    // object no longer exists.
    co_await Until([] {
        return !TutorialManager::Instance || !TutorialManager::Instance->IsTutorialRunning();
    });
    ShowBowlerIntro(bowlingController->GetBowlingType());
}

void MatchManager::FieldingResetEachBall() {
    FieldingManager::_instance->ResetFielders(scoreController->RunsTaken());
}

// Touches only the side that the user plays; the other keeps its control type.
void MatchManager::PlayerAutoPlay(bool isAutoPlay) {
    const ControlType control = ManualIf(!isAutoPlay);
    IsPlayerTeamBowling() ? bowlingController->SetControlType(control)
                          : battingController->SetControlType(control);
}

}  // namespace game
