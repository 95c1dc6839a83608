/*
 * Runs the cycle of deliveries in net practice. The selector's callback leads to
 * `PlayersSelected`, which divides control between user and computer, hands on the chosen players
 * and ends in `Begin`. `Begin` readies the controllers and starts the bowler, and the events of
 * the delivery come back through the `Ball...` methods and `BatsmanHurt`. These schedule the next
 * `Begin` after a delay, with `ballPlayed` and `pendingBegin` keeping several events of one
 * delivery from stacking up several successors.
 */
#include "game/legacy/net_practice/net_practice_manager.h"

#include "game/legacy/net_practice/net_practice_field.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/legacy/net_practice/net_practice_bowling_controller.h"
#include "game/legacy/net_practice/net_practice_pause_menu.h"
#include "game/legacy/net_practice/net_practice_show_result.h"
#include "game/legacy/net_practice/net_practice_stump_controller.h"
#include "game/presentation/audio/sound_manager.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(NetPracticeManager);

std::string_view NetPracticeManager::ResultText(StrikeResult result) {
    using enum StrikeResult;
    switch (result) {
        case bp_bowled: return "InsideEdge!";
        case bp_nick: return "Nick!";
        case bp_close: return "Close!";
        case bp1_rolling: return "1 Runs";
        case bp2_rolling: return "2 Runs";
        case bp4_rolling:
        case bp4_oneboune:
        case bp4_twobounce: return "4 Runs";
        case bp6_flat:
        case bp6_parabola:
        case bp6_tower:
        case bp6_longest: return "6 Runs";
        case bpCatch_infield:
        case bpCatch_outfield: return "Caught!";
        case bpCatch_slip: return "Slip!";
        // The empty text is a signal: `BallPlayed` shows no result for it.
        default: return "";
    }
}

void NetPracticeManager::Awake() {
    // The scale outlives a pause or an earlier screen, so it is set here before play.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    // Net practice reads none of these: they are the last teams that the older screens offer.
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND");
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "PAK");
    SetMainTexture(*GroundGrass, GRASS_TEXTURE);
    SetMainTexture(*Pitch, PITCH_TEXTURE);
}

void NetPracticeManager::SetMainTexture(Renderer& renderer, std::string_view path) {
    const Asset<Texture> texture = Asset<Texture>::Find(path);
    // A texture that is not found or does not load is replaced by an empty one, so the material
    // does not keep its former texture.
    renderer.OwnMaterial().texture = texture && texture.Get() ? texture : Asset<Texture>();
}

void NetPracticeManager::Start() {
    ChoosingPlayers();
    // The selector keeps this callback for later confirmations, so the manager is checked each
    // time before it is used.
    selector->Show([manager = Ref<NetPracticeManager>(this)](
                       Play chosen, NetPracticePlayerSelector::Batsman& batsman,
                       NetPracticePlayerSelector::Bowler& bowler) {
        if (manager) manager->PlayersSelected(chosen, batsman, bowler);
    });
}

void NetPracticeManager::ChoosingPlayers() {
    battingController->ShowLoftToggle(false);
}

// The order matters: `SelectBowler` comes last because it starts a delivery at once, and by then
// the control types and the batsman must be in place.
void NetPracticeManager::PlayersSelected(Play chosen, NetPracticePlayerSelector::Batsman& batsman,
                                         NetPracticePlayerSelector::Bowler& bowler) {
    pendingBegin.Stop();
    ChoosePlay(chosen);
    SelectBatsman(batsman);
    SelectBowler(bowler);
}

// The two sides get opposite control: when the user bowls, batting is `Auto` with its AI on and
// bowling is `Manual`; when he bats, it is the reverse.
void NetPracticeManager::ChoosePlay(Play chosen) {
    play = chosen;
    const bool userBowls = chosen == Play::Bowling;
    battingController->controlType = userBowls ? ControlType::Auto : ControlType::Manual;
    battingController->EnableAI(userBowls);
    battingController->DecideCamPos();
    bowlingController->SetControlType(userBowls ? ControlType::Manual : ControlType::Auto);
}

void NetPracticeManager::SelectBatsman(NetPracticePlayerSelector::Batsman& batsman) {
    battingController->BatsmanSelected(batsman);
    battingController->Ready();
}

void NetPracticeManager::SelectBowler(NetPracticePlayerSelector::Bowler& bowler) {
    bowlingController->SetBowlerProfile(bowler);
    // The steps of `Begin`, so that a shot of the delivery before counts for nothing here.
    Begin();
}

void NetPracticeManager::Begin() {
    // `Begin` can also be called directly, and a wait left running would then start a second
    // delivery on top of this one.
    pendingBegin.Stop();
    ballPlayed = false;
    battingController->Ready();
    bowlingController->Ready();
    stumpController->Ready();
    if (field) field->Ready();
    // Last, once the ball state is cleared and the other controllers are ready for a new delivery.
    bowlingController->StartBowling();
}

void NetPracticeManager::ScheduleBegin() {
    // A running wait is not restarted: with events at 0 and 1.5 seconds, the next delivery still
    // begins at 2.
    if (pendingBegin.IsRunning()) return;
    pendingBegin = StartRoutine(BeginAfter(NEXT_DELIVERY_DELAY));
}

Routine NetPracticeManager::BeginAfter(float seconds) {
    // Game time: a pause holds the next delivery back.
    co_await Seconds(seconds);
    // Cleared first, or `Begin` would stop the routine that runs it.
    pendingBegin = {};
    Begin();
}

void NetPracticeManager::BallDelivered(Ref<Ball> ball, bool noBall) {
    // Kept because `BallPlayed` is told only the result, yet has to send the fielders after this
    // ball. It stays until the next delivery replaces it.
    deliveredBall = ball;
    battingController->BallDelivered(ball, noBall);
    stumpController->BallDelivered(ball);
}

void NetPracticeManager::BallPlayed(StrikeResult result) {
    // Set first, so that a later event of the same delivery, such as `BallReached`, schedules
    // nothing more.
    ballPlayed = true;
    stumpController->BallPlayed();
    if (field && deliveredBall) field->BallPlayed(deliveredBall);
    if (SoundManager::instance)
        SoundManager::instance->PlaySound(SoundType::BatsmanLoft, true, false);
    if (const std::string_view text = ResultText(result); !text.empty())
        showResult->ShowResult(std::string(text));
    ScheduleBegin();
}

void NetPracticeManager::BallReached(Ref<Ball>) {
    // A played ball has had its successor scheduled by `BallPlayed`. The batting controller is
    // told that the ball was faced in either case.
    if (!ballPlayed) ScheduleBegin();
    battingController->BallFaced();
}

void NetPracticeManager::BallOutOfPitch(Ref<Ball>) {
    // The same rule as in `BallReached`, for a ball that leaves the pitch. If both events come,
    // the second finds the wait running and adds none.
    if (!ballPlayed) ScheduleBegin();
    battingController->BallFaced();
}

void NetPracticeManager::BatsmanHurt() {
    // Only the scheduling happens here; `BallFaced` is left to the two events above.
    if (!ballPlayed) ScheduleBegin();
}

void NetPracticeManager::OnPauseClicked() {
    // A scale of 0 also stops the wait in `BeginAfter`. The pause menu's resume and home buttons
    // set the scale back.
    Time::SetScale(0);
    pauseMenu->Enable(true);
}

void NetPracticeManager::BowlerDecidedBallPitchAndDirection(Ref<Ball> ball, Vec3 pitch,
                                                            Ref<CatchPoint> target,
                                                            BallLength length, BowlingType type) {
    // Passed straight on to the batting side; nothing of it is kept here.
    battingController->BowlerDecidedBallPitchAndDirection(ball, pitch, target, length, type);
}

}  // namespace game
