// The broadcast's staged scenes, each started in a real match between two overs. With
// ORVANTA_STRIPS set to a folder, their frames are drawn and saved there.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/match/older_modes/rain_dls.h"
#include "game/match/older_modes/rain_stats_menu.h"
#include "game/match/score/score_controller.h"
#include "game/presentation/audio/sound.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/cutscenes/batsman_enter_cut_scene.h"
#include "game/presentation/cutscenes/batsman_exit_cut_scene.h"
#include "game/presentation/cutscenes/batsman_show_off_cut_scene.h"
#include "game/presentation/cutscenes/bowler_intro_cut_scene.h"
#include "game/presentation/cutscenes/bowler_show_off_cut_scene.h"
#include "game/presentation/cutscenes/intermediat_cut_scene.h"
#include "game/presentation/cutscenes/presentation_ceremony_cut_scene.h"
#include "game/presentation/cutscenes/presentation_stage.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/toss_and_intro/match_intro_scene.h"
#include "game/presentation/toss_and_intro/new_toss_scene.h"
#include "game/presentation/toss_and_intro/toss_scene.h"
#include "platform/storage/prefs.h"
#include "support/match_test.h"
#include "support/on_air.h"

namespace game {
namespace {

using Scene = IntermediatCutScene::Scene;

/// What a scene must leave as it found it.
struct MatchState {
    // Path and active flag of each rig, compared as a whole list: a rig switched on or off fails
    // the comparison, and so would one missing, added or listed in another order.
    std::vector<std::pair<std::string, bool>> rigs;
    // When no Sun node is found, both snapshots keep this identity rotation, so a ground without
    // one still compares equal.
    Quat sun{1, 0, 0, 0};
    std::vector<Vec3> fielders;
    bool hudShown = false;
    Vec3 striker, nonStriker;
    // `crowdLoops` asks for two things at once, that the audience noise is playing and that it is
    // set to loop. A one-off cheer over a stopped loop therefore does not pass for the crowd. It
    // stays false when no such sound exists.
    bool crowdLoops = false, sidesShown = false;
    /// Between two overs the cut-scene rig shows the pitch.
    std::optional<CutSceneCamera::Shot> cutSceneShot;

    // Copies the values out of the live match, so the snapshot stays put while the nodes move on.
    // The camera manager, the match manager, the fielders and both batsmen are read without a null
    // check: call it only while a match is running.
    static MatchState Now() {
        MatchState state;
        for (const Ref<Node>& rig : CameraManager::_instance->RigNodes())
            state.rigs.emplace_back(rig->Path(), rig->ActiveSelf());
        const Ref<CutSceneCamera> cutScene = CameraManager::_instance->cutSceneCamera;
        // The shot is recorded only while the rig is on. With the rig off the optional stays
        // empty, so two snapshots agree whatever shot the idle rig was last left on.
        if (cutScene->node->ActiveSelf()) state.cutSceneShot = cutScene->ShownShot();
        if (const Ref<Node> sun = FindNode("Sun")) state.sun = sun->Rotation();
        // A plain `FindNode` passes over inactive nodes, which is how the tests below check that
        // the screen is hidden. Here the node itself is needed even while hidden, or the call on
        // it would go through null.
        state.hudShown = FindNode("/Hud/Screen", Inactive::Include)->ActiveSelf();
        for (const Ref<Fielder>& fielder : MatchManager::Instance->fielderController->fielders)
            state.fielders.push_back(fielder->node->Position());
        const BattingController& batting = *MatchManager::Instance->battingController;
        state.striker = batting.striker->node->Position();
        state.nonStriker = batting.nonStriker->node->Position();
        // Asks about the whole hierarchy, so a side that is hidden by switching off one of its
        // parents counts as hidden too.
        state.sidesShown = batting.node->ActiveInHierarchy() &&
                           MatchManager::Instance->fielderController->node->ActiveInHierarchy();
        for (const Ref<Sound>& sound : FindAllByType<Sound>()) {
            if (sound->soundType == SoundType::AudienceNoise)
                state.crowdLoops = sound->Source()->IsPlaying() && sound->Source()->loop;
        }
        return state;
    }
};

// Compares two snapshots of the same match. Switches and the shot must agree exactly; rotations
// and positions may differ by a hair, because a scene moves things away and sets them back in
// floating point.
void ExpectSame(const MatchState& before, const MatchState& after) {
    EXPECT_EQ(after.rigs, before.rigs) << "the cameras";
    // The scene's last shot stayed on air behind the stage's panel: the advertising boards behind
    // the commentary box, the dugout or the batsman, close up.
    EXPECT_EQ(after.cutSceneShot, before.cutSceneShot) << "the cut-scene rig's shot";
    // The length of the difference of the four components: 0.00004 in each gives 0.00008 and
    // passes. A quaternion with all signs flipped is the same rotation but would fail, so the sun
    // must be given back its stored value and not merely an equal direction.
    EXPECT_LT(glm::length(glm::vec4(after.sun.x - before.sun.x, after.sun.y - before.sun.y,
                                    after.sun.z - before.sun.z, after.sun.w - before.sun.w)),
              1e-4f)
        << "the sun";
    // A fatal check, since the loop below indexes both lists by the size of `before`. It leaves
    // this function only; the calling test goes on.
    ASSERT_EQ(after.fielders.size(), before.fielders.size());
    for (size_t index = 0; index < before.fielders.size(); ++index) {
        EXPECT_LT(math::Distance(after.fielders[index], before.fielders[index]), 0.01f)
            << "fielder " << index;
    }
    EXPECT_LT(math::Distance(after.striker, before.striker), 0.01f) << "the striker";
    EXPECT_LT(math::Distance(after.nonStriker, before.nonStriker), 0.01f) << "the non-striker";
    EXPECT_EQ(after.crowdLoops, before.crowdLoops) << "the crowd";
    EXPECT_EQ(after.hudShown, before.hudShown) << "the match's screen";
    EXPECT_EQ(after.sidesShown, before.sidesShown) << "both sides";
}

// The parameter is the name of the ground. `SetUp` brings a bot match to the gap between two overs
// and holds it there; a test then passes scenes to `Stage`, which compares the match before and
// after, while `Watch` checks the camera on each frame polled. GoogleTest builds a new fixture for
// each test and ground, so the members below start afresh.
class StagedScenes : public MatchTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.framesPerSecond = 30;
        options.game.newcomerMatches = 2;
        options.game.newcomerLevel = 30;  // Every ground is open.
        // Without a strip folder this option keeps its default and `Watch` saves nothing. With
        // one, drawing is limited to the frames that `TakeShot` asks for.
        if (strips) options.drawing = drive::SteppedGame::Drawing::ShotsOnly;
        // ORVANTA_STRIP_SIZE=1440x1080 draws them at another shape than 16:9.
        if (const char* size = std::getenv("ORVANTA_STRIP_SIZE"))
            std::sscanf(size, "%dx%d", &options.size.x, &options.size.y);
        SignIn();
        Drive("account coins 1000000");
        drive::EnterBotMatch(Game(), GetParam(), 0);
        // The bowler selection coming up is the sign that an over has ended and the next has not
        // begun. If it does not come, the fatal failure in `SetUp` makes GoogleTest skip the
        // test's body, which would otherwise work on a match in the wrong state.
        ASSERT_TRUE(RunUntil([] { return Director().bowlerSelector->node->ActiveSelf(); }));
        // Between two overs, held there: the selection's countdown would start the next one.
        Director().bowlerSelector->node->SetActive(false);
        if (Batting().battingTeam.country.empty()) Batting().battingTeam.country = "India";
        // The card and the player record describe one man, and his id is that of the real striker
        // on the field. The runs are left out here: the tests that show the card set them,
        // together with whatever else they examine.
        card.id = Batting().striker->id;
        card.name = "Arjun Mehta";
        card.country = Batting().GetCountryName();
        card.balls = 38;
        card.fours = 6;
        card.sixes = 2;
        card.strikeRate = 142.1f;
        card.wicketBy = "c Rowe b Haddad";
        batsman.id = card.id;
        batsman.name = card.name;
        batsman.country = card.country;
        batsman.battingStyle = "RIGHT";
    }

    static BattingController& Batting() { return *Director().battingController; }

    /// Runs the scene that `start` begins until its callback, watching every frame, and checks
    /// that the match is given back as it was. Gives the seconds it took.
    double Stage(const std::string& name, const std::function<void(std::function<void()>)>& start,
                 float limit = 30, const std::function<void()>& everyFrame = {}) {
        // Names the scene in the message of any failure below, including those raised inside
        // `start` and `everyFrame`, since many scenes share these same checks.
        SCOPED_TRACE(name);
        // Taken before `start`, because a scene may switch cameras, hide the screen and move
        // players within that very call.
        const MatchState before = MatchState::Now();
        int calls = 0;
        // The clock starts before `start` too, so frames that a test steps inside it count towards
        // the result. The retired walk-off runs 3.2 s in there and still expects the scene's full
        // length.
        const double began = Time::Now();
        start([&calls] { ++calls; });
        // Set only after `start` has returned: frames stepped inside it are neither watched nor
        // saved. A `nextShot` of zero lets the first watched frame be saved at once.
        strip = name;
        frame = 0;
        nextShot = 0;
        obstructed.clear();
        const bool ended = RunUntil(
            [&] {
                // Watched before the callback count is tested, so the frame in which the scene
                // hands the match back is checked as well. `everyFrame` is left out on that frame,
                // as the things it looks at may already be put away.
                Watch();
                if (everyFrame && calls == 0) everyFrame();
                return calls > 0;
            },
            limit);
        const double took = Time::Now() - began;
        // Not fatal, so that a scene which runs into its limit still reports what it left changed.
        EXPECT_TRUE(ended) << "no callback";
        // Two more steps before the count and the comparison: a callback that fires twice shows up
        // as 2, and whatever the scene restores just after calling back has time to settle.
        Step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(obstructed, "") << "a camera is inside it";
        ExpectSame(before, MatchState::Now());
        return took;
    }

    /// Looks through the live camera: never inside a stand or a player.
    void Watch() {
        const Ref<Camera> camera = OnAirCamera();
        // A frame may have no camera on air, for instance between two shots; there is nothing to
        // check or to save then.
        if (!camera) return;
        const Vec3 eye = camera->node->Position();
        // All in world units. An eye 760 from the middle and 100 up counts as inside a stand; one
        // 760 out and 240 up is over the roof and passes. Below `kTall` the eye must also keep at
        // least `kBody` from the hips of every figure.
        constexpr float kFrontRow = 755, kRoof = 230, kBody = 4, kTall = 20;
        if (ground::Distance(eye, {}) > kFrontRow && eye.y < kRoof) obstructed = "a stand";
        if (eye.y < kTall) {
            for (const Ref<Animator>& figure : FindAllByType<Animator>()) {
                // Animators are not only people: the cut-scene camera has one as well. A `Model`
                // on the same node picks out the figures, and one without a hips bone is skipped.
                const Ref<Node> hips = figure->node->Get<Model>() ? figure->Bone("Hips") : nullptr;
                if (hips && ground::Distance(eye, hips->Position()) < kBody)
                    obstructed = figure->node->Path();
            }
        }
        constexpr double kInterval = 0.5;
        // The interval runs on the game's clock and not on real time, so at 30 frames a second
        // about every fifteenth frame is saved, however long the drawing takes.
        if (!strips || Time::Now() < nextShot) return;
        nextShot = Time::Now() + kInterval;
        // Gives names such as "Marina Maidan walk-in 00.png" in the strip folder. The ground is
        // part of the name because the same scenes run on several grounds and would overwrite each
        // other's frames.
        files::Write(fmt::format("{}/{} {} {:02}.png", strips, GetParam(), strip, frame++),
                     Game().TakeShot()->EncodePng());
    }

    // The shots of this rig are states of its animator, so the name of the current state tells
    // which shot was chosen.
    static std::string ShotOfCutSceneCamera() {
        return CameraManager::_instance->cutSceneCamera->node->Get<Animator>()->CurrentState();
    }
    // Reads the label even while it or a parent is hidden. The path has to exist and carry a
    // label, as neither lookup is checked.
    static std::string Text(std::string_view path) {
        return FindNode(path, Inactive::Include)->Get<ui::Label>()->Text();
    }

    // Null when the variable is not set. It is read as the fixture is constructed, so `SetUp` can
    // already use it to decide on drawing.
    const char* const strips = std::getenv("ORVANTA_STRIPS");
    Score::BatsmanScore card;
    MatchPlayer batsman;
    // `strip` is the scene's part of the file names. `obstructed` names what the camera was
    // inside, and empty means that the picture stayed clear.
    std::string strip, obstructed;
    int frame = 0;
    double nextShot = 0;
};

TEST_P(StagedScenes, TheBatsmenWalkInAndOffWithTheirCards) {
    const auto enter = The<BatsmanEnterCutScene>();
    // Kept for the sun alone, which is compared in the middle of the scene. `Stage` takes a
    // snapshot of its own for the comparison at the end.
    const MatchState before = MatchState::Now();
    const double took = Stage("walk-in", [&](auto done) {
        enter->StageBatsmenEnterScene(Batting().GetFlag(), batsman, done);
        Step();
        EXPECT_EQ(ShotOfCutSceneCamera(), "WalkInToCrease");
        EXPECT_FALSE(FindNode("/Hud/Screen")) << "the cards alone";
        EXPECT_EQ(Text("NewBatsman/Card/Card/Name"), "Arjun Mehta");
        EXPECT_EQ(Text("NewBatsman/Card/Card/Strip/Style"), "RIGHT HAND BATSMAN");
        // By day the sun swings round for the walk; a ground by night has only its floodlights.
        if (const Ref<Node> sun = FindNode("Sun"))
            EXPECT_NE(sun->Rotation(), before.sun) << "the sun turns for the scene";
    });
    // The walk itself and then one second's pause before the callback. The tolerance of 0.2 s is
    // six frames at 30 a second.
    EXPECT_NEAR(took, BatsmanEnterCutScene::SHOW_TIME + 1, 0.2);
    // The last argument asks for the retired variant. It has no expectations of its own here and
    // relies on what `Stage` checks for every scene: one callback, a clear camera and an unchanged
    // match.
    Stage("walk-in retired", [&](auto done) {
        enter->StageBatsmenEnterScene(Batting().GetFlag(), batsman, done, true);
    });

    const auto exit = The<BatsmanExitCutScene>();
    // The rows sit on the edges of the choice: 50 still gives the frustrated walk and 51 the proud
    // one. A score of -1 is treated like 0, with the duck on the card.
    const struct {
        int runs;
        const char* shot;
        bool duck;
    } moods[] = {{0, "WalkOffShame", true},
                 {50, "WalkOffFrustrated", false},
                 {51, "WalkOffProud", false},
                 {-1, "WalkOffShame", true}};
    // Fetched once and held through all the moods: the card is hidden between scenes, and the
    // per-frame check only needs to ask whether it is showing.
    const Ref<Node> plate = FindNode("BatsmanExit/Card/Card", Inactive::Include);
    // Two places, as MY STATS gives it, where the card read "140.84508".
    card.strikeRate = 100.0f * 100 / 71;
    for (const auto& mood : moods) {
        card.runs = mood.runs;
        // He walks off above his card: it never stands over his feet or his head.
        std::string covered;
        Stage(
            fmt::format("walk-off {}", mood.runs),
            [&](auto done) {
                // The last ball's runs are still bursting when the match ends.
                RunEffectsAnim::Instance->ShowRunsEffectsIn(0);
                exit->StartBatsmenExitScene(Batting().GetFlag(), card, done);
                Step();
                EXPECT_FALSE(FindNode("RunsOverlay/Burst", Inactive::Include)->ActiveInHierarchy())
                    << "the last ball's runs over its first frame";
                EXPECT_EQ(ShotOfCutSceneCamera(), mood.shot);
                EXPECT_EQ(FindNode("BatsmanExit/Card/Card/Duck", Inactive::Include)->ActiveSelf(),
                          mood.duck);
                EXPECT_EQ(Text("BatsmanExit/Card/Card/Figures/Runs/Value"),
                          std::to_string(mood.runs));
                // 100 * 100 / 71 is about 140.845, which rounds up to 140.85; merely cutting the
                // digits off would show 140.84.
                EXPECT_EQ(Text("BatsmanExit/Card/Card/Figures/StrikeRate/Value"), "140.85");
            },
            30,
            [&] {
                const Ref<Camera> camera = OnAirCamera();
                // Looks only while the card is really on the picture, and stops at the first frame
                // with a fault so that the message names where it began.
                if (!camera || !plate->ActiveInHierarchy() || !covered.empty()) return;
                const ui::Box box = ui::Rect::Of(plate)->ScreenBox();
                for (const char* part : {"Head", "LeftFoot", "RightFoot"}) {
                    // Projects the head and both feet of the striker's figure to the screen and
                    // drops the depth, since the card is a flat box laid over the picture. A point
                    // inside that box means the card hides that part of him.
                    const Vec3 at = camera->WorldToScreenPoint(
                        Batting().striker->node->FindDescendant(part)->Position());
                    if (box.Contains(Vec2(at))) covered = part;
                }
            });
        EXPECT_EQ(covered, "") << "the card stands over him after " << mood.runs;
    }
    // A tap ends the card at once; the second's pause still follows.
    card.runs = 20;
    // The tap is sent inside `start`, straight after the scene begins, so nearly all of the
    // measured time is the pause. The limit of 1.5 s leaves half a second for everything else.
    const double tapped = Stage("walk-off tapped", [&](auto done) {
        exit->StartBatsmenExitScene(Batting().GetFlag(), card, done);
        Drive("tap 640 200");
    });
    EXPECT_LT(tapped, 1.5);

    // A second exit takes over from the first, whose callback never comes; the cameras are given
    // back as they were before the first. (The first's end steps are skipped, so its poses are not
    // undone: the players are left to the next ball's own placing.)
    const MatchState untouched = MatchState::Now();
    // One counter for each start, as a shared one could not tell a late callback of the first exit
    // from the proper one of the second.
    int first = 0, second = 0;
    exit->StartBatsmenExitScene(Batting().GetFlag(), card, [&first] { ++first; });
    RunFor(1);
    exit->StartBatsmenExitScene(Batting().GetFlag(), card, [&second] { ++second; });
    EXPECT_TRUE(RunUntil([&] { return second > 0; }, 10));
    Step(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // `untouched` dates from before the first exit. This fails if the second start takes the first
    // scene's cameras for the match's own and gives those back.
    EXPECT_EQ(MatchState::Now().rigs, untouched.rigs);
}

TEST_P(StagedScenes, TheLiveMatchCallsTheNewBatsmanInAtOnceWithTheBallOutOfSight) {
    const auto enter = The<BatsmanEnterCutScene>();
    const Ref<Node> ball = FindNode("/Ball");
    const MatchState before = MatchState::Now();
    int retiredEntries = 0;
    // Counts the log line that marks the retired entry; the comparison adds 0 or 1. The lambda
    // refers to a local of this test, so the listener has to be removed before the test returns.
    log::SetListener([&retiredEntries](log::Level, std::string_view line) {
        retiredEntries += line == "Retire Batsman Entry";
    });
    // The order matters: the counter runs on through both passes, so it must still be 0 after the
    // ordinary batsman and become 1 with the retired one.
    for (const bool retired : {false, true}) {
        SCOPED_TRACE(retired ? "the retired career batsman" : "any batsman");
        // The retired pass sets three things together: the career format, the stored flag and the
        // career batsman's id. The ordinary pass sets all three the other way.
        Director().matchFormat = retired ? GameData::kFormatCareer : 1;
        platform::Prefs::SetInt("S_MYCAREER_RETIRED", retired);
        batsman.id = retired ? MatchManager::CAREER_BATSMAN_ID : card.id;
        // A spot in plain view, off the middle. Afterwards x and z must still be 3 and 40 and only
        // the height may have changed, from 1.2 to -1.
        ball->SetPosition({3, 1.2f, 40});
        int calls = 0;
        enter->StartBatsmenEnterScene(Batting().GetFlag(), batsman, [&calls] { ++calls; });
        // Checked before any `Step`, so a callback that waited for even one frame would fail here.
        EXPECT_EQ(calls, 1) << "in the same call";
        EXPECT_EQ(ball->Position(), Vec3(3, -1, 40)) << "below the ground";
        EXPECT_FALSE(ball->Parent());
        EXPECT_EQ(retiredEntries, retired ? 1 : 0);
        Step();
        const MatchState after = MatchState::Now();
        EXPECT_EQ(after.rigs, before.rigs) << "no camera is switched";
        EXPECT_EQ(after.hudShown, before.hudShown);
    }
    log::SetListener({});
    platform::Prefs::SetInt("S_MYCAREER_RETIRED", 0);
    Director().matchFormat = 1;
}

TEST_P(StagedScenes, ARetiringBatsmanIsWalkedOffAndTheCrowdGoesOn) {
    Director().matchFormat = GameData::kFormatCareer;
    platform::Prefs::SetInt("S_MYCAREER_RETIRED", 1);
    card.id = MatchManager::CAREER_BATSMAN_ID;
    // The figure on the field gets the same id as the card, so the man being walked off and the
    // man on the card remain one and the same.
    Batting().striker->id = card.id;
    card.runs = 77;
    const double took = Stage(
        "retired walk-off",
        [&](auto done) {
            The<BatsmanExitCutScene>()->StartBatsmenExitScene(Batting().GetFlag(), card, done);
            Step();
            EXPECT_EQ(ShotOfCutSceneCamera(), "WalkOffRetired");
            EXPECT_TRUE(FindNode("BatsmanExit/Card", Inactive::Include)->ActiveSelf());
            // These 3.2 s pass inside `start`, just beyond the card's own 3 s. The walk goes on
            // after the card has gone, and `Stage` then waits out the rest.
            RunFor(3.2f);
            EXPECT_FALSE(FindNode("BatsmanExit/Card", Inactive::Include)->ActiveSelf())
                << "the card goes after 3 s";
        },
        30);
    EXPECT_NEAR(took, BatsmanExitCutScene::RETIRE_BATSMAN_EXITSHOW_TIME + 1, 0.2);
    platform::Prefs::SetInt("S_MYCAREER_RETIRED", 0);
    Director().matchFormat = 1;
}

TEST_P(StagedScenes, FiftiesHundredsAndBowlersHaveTheirMoment) {
    const auto showOff = The<BatsmanShowOffCutScene>();
    card.runs = 50;
    // 100 * 50 / 34 is 147.0588, which the card has to show as 147.06.
    card.strikeRate = 100.0f * 50 / 34;
    const double fifty = Stage("fifty", [&](auto done) {
        showOff->StartBatsmanShowOffScene(BatsmanShowOffCutScene::Century::Half, nullptr, card,
                                          done);
        Step();
        EXPECT_EQ(ShotOfCutSceneCamera(), "RoundTheBatsman");
        EXPECT_TRUE(FindNode("BatsmanShowOff/Card", Inactive::Include)->ActiveSelf());
        // Not "147.05882".
        EXPECT_EQ(Text("BatsmanShowOff/Card/Card/Figures/StrikeRate/Value"), "147.06");
    });
    // Only a lower bound: the scene must last its show time and the second's pause, and may take
    // longer within the limit of `Stage`.
    EXPECT_GE(fifty, BatsmanShowOffCutScene::HALFCEN_SHOW_TIME + 1);
    card.runs = 100;
    Stage("hundred", [&](auto done) {
        showOff->StartBatsmanShowOffScene(BatsmanShowOffCutScene::Century::Full, nullptr, card,
                                          done);
        Step();
        EXPECT_FALSE(FindNode("BatsmanShowOff/Card", Inactive::Include)->ActiveSelf())
            << "the last 5 s only";
    });
    // A milestone that is neither starts nothing and never calls back; the fifty it cuts short
    // gives the match back all the same.
    const MatchState beforeFifty = MatchState::Now();
    // Both starts below share this counter. It must stay 0, as the fifty is cut short before it
    // can call back and the second start has nothing to show.
    int calls = 0;
    showOff->StartBatsmanShowOffScene(BatsmanShowOffCutScene::Century::Half, nullptr, card,
                                      [&calls] { ++calls; });
    RunFor(2);
    showOff->StartBatsmanShowOffScene(static_cast<BatsmanShowOffCutScene::Century>(2), nullptr,
                                      card, [&calls] { ++calls; });
    RunFor(12);
    EXPECT_EQ(calls, 0);
    // Compared with the state from before the fifty. The second start shows nothing itself, so it
    // is the stopping of the first that has to bring the cameras back.
    EXPECT_EQ(MatchState::Now().rigs, beforeFifty.rigs) << "the cameras";
    EXPECT_TRUE(MatchState::Now().hudShown) << "the match's screen";
    EXPECT_FALSE(FindNode("BatsmanShowOff/Card", Inactive::Include)->ActiveSelf()) << "its card";
    EXPECT_EQ(BatsmanShowOffCutScene::CenturyLength(GameData::kFormatCareer, true), 6);
    EXPECT_EQ(BatsmanShowOffCutScene::CenturyLength(1, true), 15);
    EXPECT_EQ(BatsmanShowOffCutScene::CenturyLength(1, false), 9);

    // A copy, so the name and style written into it reach the intro's card without changing the
    // bowler who is on the field. "Right" and "Fast" become "RIGHT ARM FAST BOWLER" there.
    MatchPlayer bowler = Director().bowlingController->bowler->GetProfile();
    bowler.name = "Tariq Haddad";
    bowler.bowlingStyle = "Right";
    bowler.bowlingType = "Fast";
    const Ref<Node> ball = FindNode("/Ball");
    // Switched off beforehand, so the intro has to show the ball itself and then return it to
    // hidden. With the ball already on, neither step could be told from doing nothing. The
    // reference is fetched first because a plain `FindNode` would not find it once it is off.
    ball->SetActive(false);
    Stage("bowler intro", [&](auto done) {
        The<BowlerIntroCutScene>()->StartBowlerIntroScene(nullptr, bowler, done);
        Step(3);
        EXPECT_EQ(Text("BowlerIntro/Card/Card/Strip/Style"), "RIGHT ARM FAST BOWLER");
        EXPECT_TRUE(ball->ActiveSelf()) << "in his hand";
    });
    EXPECT_FALSE(ball->ActiveSelf()) << "put back as it was";
    ball->SetActive(true);
    Stage("bowler show-off",
          [&](auto done) { The<BowlerShowOffCutScene>()->StartBowlerShowOffScene(done); });
}

TEST_P(StagedScenes, EveryBetweenBallSceneEndsWhereItBegan) {
    const auto between = The<IntermediatCutScene>();
    // Gives every fielder an id of his own, counted up from 300, and makes the third the only
    // captain. The table of subjects below names that same `fielders[2]` for the captain's scene,
    // so the two have to change together.
    int id = 300;
    for (const Ref<Fielder>& fielder : Director().fielderController->fielders) {
        MatchPlayer record = fielder->GetProfile();
        record.id = id++;
        record.isCaptain = fielder == Director().fielderController->fielders[2];
        fielder->UpdateProfile(record);
    }
    // Cheerleaders dance in the older single-player formats only.
    Director().matchFormat = 3;
    // A chase with runs still to get, or the batsmen have nothing to talk over.
    Score& score = Director().scoreController->score;
    score.InningsReset(score.TotalOvers(), score.TotalWickets(), 120, 6, Innings::Second);
    const std::pair<Scene, const char*> scenes[] = {
        {Scene::BowlerNotHappy, "bowler not happy"},
        {Scene::CaptainNotHappy, "captain not happy"},
        {Scene::StrikerRelaxing, "striker relaxing"},
        {Scene::BatsmenDiscussion, "batsmen talking"},
        {Scene::BowlerSettingField, "field setting"},
        {Scene::CaptainBowlerDiscussion, "captain and bowler"},
        {Scene::CheerLeaders4, "cheerleaders"},
        {Scene::BowlerSledingBatsman, "sledging"},
        {Scene::BatsmanSledgingBowler, "words exchanged"},
        {Scene::CameraFocusGrass, "grass"},
        {Scene::Dugout_Happy, "dugout"},
        {Scene::BowlerFaceOffChallengeBatsman, "face-off"}};
    // Whom the scenes of one player film: he is in the picture, and nobody stands before him.
    const std::map<Scene, Ref<Fielder>> subjects{
        {Scene::BowlerNotHappy, Director().fielderController->bowler},
        {Scene::CaptainNotHappy, Director().fielderController->fielders[2]},
        {Scene::BowlerFaceOffChallengeBatsman, Director().fielderController->bowler}};
    for (const auto& [scene, name] : scenes) {
        std::string hidden;
        double began = 0;
        // Runs on each frame of the scene and does nothing for scenes without an entry in
        // `subjects`. The first fault is kept in `hidden` and ends the checking, so the message is
        // not overwritten by later frames.
        const auto watchSubject = [&] {
            const auto subject = subjects.find(scene);
            const Ref<Camera> camera = OnAirCamera();
            // Once the lens has settled on him.
            if (subject == subjects.end() || !camera || Time::Now() - began < 0.5 ||
                !hidden.empty())
                return;
            // x and y give the place in the picture and z the depth before the lens. The chest is
            // the reference for who stands in front; the head is tested separately for being in
            // the picture at all.
            const Vec3 chest = camera->WorldToViewportPoint(
                subject->second->node->FindDescendant("Chest")->Position());
            if (!InPicture(*camera, subject->second->node->FindDescendant("Head")->Position()))
                hidden = "out of the picture";
            for (const Ref<Animator>& figure : FindAllByType<Animator>()) {
                const Ref<Node> other =
                    figure->node->Get<Model>() ? figure->Bone("Chest") : nullptr;
                if (!other || figure->node == subject->second->node) continue;
                const Vec3 seen = camera->WorldToViewportPoint(other->Position());
                // Another figure hides him when it is before the lens, nearer than he is, and
                // close to him in the picture. With him at (0.50, 0.50) and depth 30, a chest at
                // (0.54, 0.60) and depth 20 is in the way, while one at x 0.57 stands clear beside
                // him.
                if (seen.z > 0 && seen.z < chest.z && std::abs(seen.x - chest.x) < 0.06f &&
                    std::abs(seen.y - chest.y) < 0.2f)
                    hidden = "behind " + figure->node->Path();
            }
        };
        const double took = Stage(
            name,
            [&](auto done) {
                // Set as the scene starts, because `watchSubject` counts its half second of grace
                // from here.
                began = Time::Now();
                between->StartScene(scene, done);
            },
            30, watchSubject);
        EXPECT_EQ(hidden, "") << name;
        if (scene == Scene::BatsmenDiscussion)
            EXPECT_NEAR(took, IntermediatCutScene::BATSMEN_DISCUSSION_SHOW_TIME + 1, 0.2);
    }
    Stage("commentary", [&](auto done) {
        between->StartCommentaryScene(Scene::CommentaryDiscussion, done,
                                      CommentryManager::Comment::Replay);
        Step();
        EXPECT_TRUE(FindNode("Commentators")->ActiveSelf());
    });
    RunFor(6.5f);
    EXPECT_FALSE(FindNode("Commentators", Inactive::Include)->ActiveSelf());
    EXPECT_FALSE(FindNode("CheerLeaders", Inactive::Include)->ActiveSelf());

    // The commentary box may run beside another scene. Whichever ends first leaves the picture to
    // the other, and the last gives the match back, in either order.
    for (const bool boxFirst : {true, false}) {
        SCOPED_TRACE(boxFirst ? "the box first" : "the dugout first");
        const MatchState before = MatchState::Now();
        // Both callbacks add to the same counter, so it tells how many of the two scenes have
        // ended without saying which.
        int ended = 0;
        const auto box = [&] {
            between->StartCommentaryScene(
                Scene::CommentaryDiscussion, [&ended] { ++ended; },
                CommentryManager::Comment::Replay);
        };
        const auto dugout = [&] {
            between->StartScene(Scene::Dugout_Happy, [&ended] { ++ended; });
        };
        boxFirst ? box() : dugout();
        // Two seconds apart, so the scenes overlap but do not end together. The wait for exactly 1
        // below depends on that: had both ended between two polls, the count would go from 0
        // straight to 2.
        RunFor(2);
        boxFirst ? dugout() : box();
        ASSERT_TRUE(RunUntil([&ended] { return ended == 1; }, 6));
        Step();
        // The screen still being hidden shows that the first scene to end did not hand the match
        // back while the other was using the picture.
        EXPECT_FALSE(MatchState::Now().hudShown) << "the other still has the picture";
        ASSERT_TRUE(RunUntil([&ended] { return ended == 2; }, 6));
        Step(2);
        // Compared with the state from before both scenes. The one that started second began with
        // the match already altered, so what it found then is not what has to be restored.
        ExpectSame(before, MatchState::Now());
    }

    // With nothing left to chase the batsmen have nothing to talk over, and say so at once.
    score.InningsReset(score.TotalOvers(), score.TotalWickets(), 0, 0, Innings::First);
    int talks = 0;
    between->StartScene(Scene::BatsmenDiscussion, [&talks] { ++talks; });
    // No frame has been stepped since the start, so the callback must have come inside the call;
    // the screen checked next must not have been taken away either.
    EXPECT_EQ(talks, 1);
    EXPECT_TRUE(MatchState::Now().hudShown);

    // The commentary box has a start of its own; the ordinary start never calls back for it.
    int calls = 0;
    between->StartScene(Scene::CommentaryDiscussion, [&] { ++calls; });
    RunFor(4);
    EXPECT_EQ(calls, 0);
    // In a multiplayer format the cheerleaders call back at once.
    Director().matchFormat = GameData::kFormatScoreMode;
    between->StartScene(Scene::CheerLeaders6, [&] { ++calls; });
    // The counter was still 0 after the commentary start, so this 1 belongs to the cheerleaders,
    // and it came within the call.
    EXPECT_EQ(calls, 1);
    Director().matchFormat = 1;
}

TEST_P(StagedScenes, TheTossAndTheIntroOpenTheMatch) {
    const auto toss = The<NewTossScene>();
    // The toss of a multiplayer format stays up after the choice; an older mode's goes.
    Director().matchFormat = 1;
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND");
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    const MatchState beforeToss = MatchState::Now();
    toss->ShowToss();
    // The toss takes no callback and waits for taps, so it cannot go through `Stage`. The strip is
    // set up by hand here, each wait below calls `Watch` itself, and the state is compared at the
    // end of the toss.
    strip = "toss";
    frame = 0;
    nextShot = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            Watch();
            return FindNode("Toss/Panels/Call", Inactive::Include)->ActiveSelf();
        },
        5));
    EXPECT_FALSE(FindNode("/Hud/Screen")) << "the captains alone";
    Drive("tap \"Heads\"");
    // After the coin one of three panels comes up: the choice if the user won, or else what the
    // other side has decided. Waiting for any of them keeps the test independent of who wins.
    ASSERT_TRUE(RunUntil(
        [&] {
            Watch();
            return FindNode("Toss/Panels/Choice") || FindNode("Toss/Panels/TheyBat") ||
                   FindNode("Toss/Panels/TheyBowl");
        },
        10));
    // Only a won toss offers the choice. After a lost one there is nothing to tap, and the set
    // goes away by itself.
    if (toss->TossWon()) Drive("tap \"Bat\"");
    ASSERT_TRUE(RunUntil(
        [&] {
            Watch();
            return !FindNode("StagedScenes/Toss");
        },
        6));
    // Expected whoever won, so it reflects the "Heads" that was tapped and not the outcome of the
    // toss.
    EXPECT_TRUE(toss->IsHeads());
    // The text begins with the winner and ends in an open phrase with a trailing space; `Decision`
    // supplies the words that follow, "BAT FIRST" or "BOWL FIRST".
    EXPECT_TRUE(toss->WhoWonTheToss().ends_with(" WON THE TOSS & DECIDED TO "));
    EXPECT_TRUE(toss->Decision() == "BAT FIRST" || toss->Decision() == "BOWL FIRST");
    EXPECT_EQ(obstructed, "");
    Step(2);
    ExpectSame(beforeToss, MatchState::Now());

    const auto intro = The<MatchIntroScene>();
    // Nothing stored for the time: its name is left out, and the rest is filled. A difficulty
    // that cannot be read is the one that the match plays, the default.
    platform::Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, 0);
    platform::Prefs::SetInt(GameData::PREFS_MATCH_TIME, 0);
    Stage("intro", [&](auto done) {
        // The intro reports its end through an event and not a callback argument. Clearing the
        // event first leaves `done` as its one listener, and the lambda holds a copy because the
        // event fires long after this function and its parameter are gone.
        intro->onFinished.RemoveAll();
        intro->onFinished.Add([done] { done(); });
        intro->Show();
        Step(2);
        EXPECT_EQ(Text("PitchInfo/Stats/Difficulty/Text"), "MEDIUM");
        EXPECT_EQ(Text("PitchInfo/Stats/Time/Text"), "");
        EXPECT_EQ(Text("MatchIntro/Facts/MatchInfo/Format"), "QUICK MATCH");
        EXPECT_FALSE(FindNode("/Hud/Screen")) << "the facts alone";
        EXPECT_EQ(Text("MatchInfo/Team1"), "INDIA") << "by name, not by code";
        EXPECT_EQ(Text("MatchInfo/Team2"), "AUSTRALIA");
        EXPECT_EQ(Text("PitchInfo/Stats/Weather/Text"), "Clear Sky");
        RunFor(4.3f);
        EXPECT_TRUE(FindNode("MatchIntro/Facts/MatchInfo"));
        // By now the fade has finished, and it settles at 0.9 and not at full opacity.
        EXPECT_NEAR(FindNode("MatchInfo")->Get<ui::Group>()->Alpha(), 0.9f, 1e-4f);
    });
    // Hidden in mid-flight, it gives the match back as well.
    const MatchState before = MatchState::Now();
    intro->Show();
    RunFor(1);
    // Stopped after one second, well before its own end, so the restoring has to come from being
    // disabled and not from the last step of the sequence.
    intro->Enable(false);
    Step(2);
    ExpectSame(before, MatchState::Now());
    EXPECT_FALSE(FindNode("IntroCamera"));
}

TEST_P(StagedScenes, TheOldestTossAlwaysAsksWinsHalfTheTimeAndEndsInAHandshake) {
    const auto toss = The<TossScene>();
    const auto shown = [](const char* panel) {
        return FindNode(fmt::format("OlderToss/Panels/{}", panel), Inactive::Include)->ActiveSelf();
    };
    // Only the strip's name is set. The frame counter runs on through all the rounds, so a later
    // toss does not overwrite the pictures of an earlier one.
    strip = "older toss";
    int won = 0, lost = 0;
    // Tosses until both a win and a loss have been seen, at most 30 times. With a fair coin, 30
    // equal results in a row have a chance of 2 in 2^30, about one in 537 million, so a failure
    // points at the toss and not at bad luck.
    for (int round = 0; round < 30 && (won == 0 || lost == 0); ++round) {
        toss->ShowToss();
        ASSERT_TRUE(RunUntil(
            [&] {
                Watch();
                return shown("Call");
            },
            3))
            << "the call is always asked";
        // Heads in the even rounds and tails in the odd ones, so neither call gets to stand for a
        // sure win or a sure loss.
        Drive(round % 2 ? "tap \"Tails\"" : "tap \"Heads\"");
        EXPECT_FALSE(shown("Call"));
        ASSERT_TRUE(RunUntil(
            [&] {
                Watch();
                return shown("Choice") || shown("TheyBat") || shown("TheyBowl");
            },
            3));
        if (toss->TossWon()) {
            ++won;
            Drive("tap \"Bat\"");
            EXPECT_FALSE(shown("Choice"));
        } else {
            ++lost;
            // Exactly one of the two must be up: the other side either bats or bowls.
            EXPECT_NE(shown("TheyBat"), shown("TheyBowl"));
        }
        // Checked after a win and after a loss alike: both ways lead to the handshake and to the
        // camera's third part.
        EXPECT_EQ(FindNode("OlderToss/Set")->Get<Animator>()->CurrentState(), "HandShake");
        EXPECT_EQ(FindNode("OlderToss/TossCamera")->Get<Animator>()->CurrentState(), "Part3");
        // Closed by hand before the next round. A panel left up from this one could satisfy the
        // next round's wait for a result before its coin had been tossed.
        for (const char* panel : {"Choice", "TheyBat", "TheyBowl"})
            FindNode(fmt::format("OlderToss/Panels/{}", panel), Inactive::Include)
                ->SetActive(false);
    }
    EXPECT_EQ(obstructed, "");
    EXPECT_FALSE(FindNode("/Hud/Screen")) << "the captains alone, as in the other toss";
    EXPECT_GT(won, 0) << "whatever the call";
    EXPECT_GT(lost, 0);
    const Ref<Renderer> umpire = FindNode("OlderToss/Set/Umpire/Costume_LOD0")->Get<Renderer>();
    const Asset<Texture> odi = Asset<Texture>::Find("umpirecostumes/odi");
    // Fatal, because a texture that was not found would be null, and the comparison below could
    // then hold between two nulls.
    ASSERT_TRUE(odi);
    EXPECT_EQ(umpire->materials.front()->texture.Get(), odi.Get()) << "dressed for the format";
    Director().matchFormat = 2;
    toss->SetUmpireTexture();
    EXPECT_EQ(umpire->materials.front()->texture.Get(),
              Asset<Texture>::Find("umpirecostumes/test").Get());
    Director().matchFormat = 1;
    // Put away, it gives the match its screens back.
    toss->Enable(false);
    Step();
    EXPECT_TRUE(MatchState::Now().hudShown);
}

TEST_P(StagedScenes, TheCaptainsDressForTheTimeOfDayAndTheirSide) {
    using platform::Prefs;
    const auto toss = The<NewTossScene>();
    // Tells whether that piece of kit is switched on for the captain. The pieces are all present
    // under his figure, and dressing him means turning them on or off.
    const auto wears = [](const char* captain, const char* kit) {
        return FindNode(fmt::format("Toss/Set/{}", captain), Inactive::Include)
            ->FindDescendant(kit)
            ->ActiveSelf();
    };
    constexpr auto kPlayer = "PlayerCaptain", kOpponent = "OpponentCaptain";
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM, "IND");
    Prefs::SetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, "AUS");
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, 1);
    int glasses = 0;
    // The dress is drawn anew at each toss, so rules that must hold for every draw are checked
    // over twenty of them.
    for (int round = 0; round < 20; ++round) {
        toss->ShowToss();
        // By day one wears a cap and the other a sun hat; the glasses go with the other's band.
        EXPECT_NE(wears(kPlayer, "Cap"), wears(kOpponent, "Cap"));
        for (const char* captain : {kPlayer, kOpponent})
            EXPECT_NE(wears(captain, "Cap"), wears(captain, "Hat")) << captain;
        EXPECT_EQ(wears(kPlayer, "Glasses"), wears(kOpponent, "WristBand"));
        EXPECT_EQ(wears(kOpponent, "Glasses"), wears(kPlayer, "WristBand"));
        // Adds 0 to 2 per round, so 40 at most. The bounds below ask that glasses turn up at least
        // once and are missing at least once; a fixed answer would fail one or the other.
        glasses += wears(kPlayer, "Glasses") + wears(kOpponent, "Glasses");
    }
    EXPECT_GT(glasses, 0);
    EXPECT_LT(glasses, 40);
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, 2);
    toss->ShowToss();
    for (const char* captain : {kPlayer, kOpponent}) {
        EXPECT_TRUE(wears(captain, "Cap")) << "caps under the lights";
        EXPECT_FALSE(wears(captain, "Hat") || wears(captain, "Glasses")) << captain;
    }
    // The match time is still 2 here, which gave both captains caps a moment ago. A street side
    // goes without any of this kit all the same.
    Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "STREET");
    toss->ShowToss();
    for (const char* captain : {kPlayer, kOpponent}) {
        for (const char* kit : {"Cap", "Hat", "Glasses", "WristBand"})
            EXPECT_FALSE(wears(captain, kit)) << captain << " " << kit;
    }
    // Each in his side's colours.
    const auto material = [](const char* captain, const char* kit, const char* part) {
        Ref<Node> at = FindNode(fmt::format("Toss/Set/{}", captain), Inactive::Include);
        // An empty `kit` looks for the part on the captain himself, which is how his shirt is
        // reached. Pieces that are switched off are found as well, so it does not matter that the
        // last toss left them off.
        if (*kit) at = at->FindDescendant(kit);
        return at->FindDescendant(part)->Get<Renderer>()->materials.front().Name();
    };
    EXPECT_EQ(material(kPlayer, "Cap", "Cap"), material(kPlayer, "", "Costume_LOD0"));
    EXPECT_EQ(material(kOpponent, "Hat", "Hat"), material(kOpponent, "", "Costume_LOD0"));
    // The two equalities above would also hold if everyone shared one material; this one rules
    // that out.
    EXPECT_NE(material(kPlayer, "Cap", "Cap"), material(kOpponent, "Cap", "Cap"));
    // Hidden from outside, the toss gives the match its screens back.
    toss->Enable(false);
    Step();
    EXPECT_TRUE(MatchState::Now().hudShown);
}

TEST_P(StagedScenes, RainStopsPlayUntilTheBreakIsOverAndTheCoversComeOff) {
    using platform::Prefs;
    const auto rain = The<RainStatsMenu>();
    const auto revised = The<RainDLS>();
    // A break that began almost ten minutes ago, stored before this screen came up.
    Prefs::SetString(RainBreakClock::PREFS_LAST_SAVED_RAIN_TIME,
                     Time::Utc().AddSeconds(-GameData::RAIN_WAIT_SECS + 2.5).ToString());
    // Shown only after the time is stored. About 2.5 s of the break are left, so the clock reads
    // 00:0x in the check below and runs out within the 4 s allowed for it.
    rain->Show(true);
    rain->SetHeader(20, "Quick Match", "Medium");
    rain->SetTeam("India", Batting().GetFlag(), "142/4", "Australia", nullptr, "Yet to bat");
    // Switched off on purpose, so that finding the fielders active after the break proves that its
    // end brought them back.
    Director().fielderController->Enable(false);
    Step();
    EXPECT_EQ(Text("Break/Panel/Overs"), "20 OVERS");
    EXPECT_EQ(Text("Revised/Panel/Team1"), "India");
    EXPECT_TRUE(text::Contains(Text("Break/Panel/Wait/Text"), "WAIT FOR 00:0"));
    Drive("tap \"Skip the wait\"");
    EXPECT_EQ(Text("Break/Panel/Buttons/Skip/Text"), RainStatsMenu::kNoAdvert);
    EXPECT_TRUE(FindNode("StagedScenes/Rain/Break")) << "no advert, no skip";
    ASSERT_TRUE(RunUntil([] { return !FindNode("StagedScenes/Rain/Break"); }, 4));
    EXPECT_TRUE(Director().fielderController->node->ActiveInHierarchy()) << "the players are back";
    EXPECT_TRUE(RainBreakClock::Start()) << "kept until the covers come off";

    revised->Show(true);
    revised->SetTargetInfo("AUSTRALIA NEED 131 FROM 17 OVERS");
    revised->BringRainCover();
    Step();
    const Ref<Node> covers = revised->Cover();
    ASSERT_TRUE(covers);
    EXPECT_TRUE(covers->ActiveInHierarchy());
    Drive("tap \"Play on\"");
    Step();
    // The reference is still held here, but it turns false once its node is destroyed. The covers
    // are thus really gone and not just hidden.
    EXPECT_FALSE(covers);
    EXPECT_FALSE(FindNode("StagedScenes/Rain/Revised"));
    EXPECT_FALSE(RainBreakClock::Start());
}

/// The ceremony wants two grounds by day and by night: its stage stands at the middle.
class Ceremony : public StagedScenes {
protected:
    // Counts hidden stages too, so one that was only switched off still shows up as left behind.
    static size_t Stages() { return FindAllByType<PresentationStage>(Inactive::Include).size(); }
    static constexpr std::array kOfficials{"Field/Umpires/MainUmpire", "Field/Umpires/LegUmpire",
                                           "Field/UpperStump", "Field/LowerStump"};
    // A path that leads to no node also counts as hidden. The call with false at the end of a
    // ceremony covers that case, since it fails unless all four are really there.
    static void ExpectOfficialsHidden(bool hidden = true) {
        for (const char* official : kOfficials) EXPECT_EQ(Shown(official), !hidden) << official;
    }
    /// The match's cameras are off: the picture is the ceremony's own.
    static void ExpectOnItsOwnLens() {
        const Ref<Camera> camera = OnAirCamera();
        ASSERT_TRUE(camera);
        EXPECT_TRUE(text::Contains(camera->node->Path(), "Ceremony/Set/Lens"))
            << camera->node->Path();
    }
    /// The kits that the fielding side wears now.
    static std::set<std::string> Kits() {
        // A set of material names, so a side dressed alike comes out with one entry. Figures
        // without that shirt node are passed over.
        std::set<std::string> worn;
        for (const Ref<Fielder>& fielder : Director().fielderController->fielders) {
            const Ref<Node> shirt = fielder->node->FindDescendant("Costume_LOD0");
            if (shirt) worn.insert(shirt->Get<Renderer>()->SharedMaterial().Name());
        }
        return worn;
    }
    static bool Shown(std::string_view path) {
        const Ref<Node> node = FindNode(path, Inactive::Include);
        return node && node->ActiveInHierarchy();
    }
    /// A side of eleven of its own from one side of the match's cards, its ids from `firstId`:
    /// a captain to lift the cup and a keeper.
    static MatchTeam ElevenOf(MatchTeam team, int firstId) {
        // Works on a copy of the list, and a new list is made from it at the end, so the match's
        // own side is left as it is. At least one card is needed, since the index below is taken
        // modulo their number.
        std::vector<MatchPlayer> side = *team.players;
        const size_t cards = side.size();
        // Fills up by going round the cards again: with four cards, number 4 repeats card 0 and
        // has " 4" added to its name. The copies share an id until the next loop gives every one
        // of the eleven his own, such as 100 to 110.
        for (size_t index = cards; index < kSide; ++index) {
            side.push_back(side[index % cards]);
            side.back().name += fmt::format(" {}", index);
        }
        for (size_t index = 0; index < kSide; ++index) {
            side[index].id = firstId + static_cast<int>(index);
            side[index].isCaptain = index == 0;
            side[index].isWicketKeeper = index == kSide - 1;
        }
        team.players = MakePlayerList(std::move(side));
        return team;
    }
    /// The side with every player's record naming that kit ("" for none).
    static MatchTeam InKit(MatchTeam team, const char* jersey) {
        std::vector<MatchPlayer> side = *team.players;
        for (MatchPlayer& player : side) player.jersey = jersey;
        team.players = MakePlayerList(std::move(side));
        return team;
    }
    /// The user's side, as a real match has it: the id that the match goes by, and the squad
    /// that his dressing room dresses.
    static void MakeTheUsers(const MatchTeam& side) {
        Director().playerTeamId = side.id;
        Director().xmlGamePlayers->MyTeam = side;
    }
    void SetUp() override {
        // The base comes first: both sides are made from the teams of the match that it enters.
        StagedScenes::SetUp();
        // The career's batsman is among the winners, who are the user's side unless a case says
        // otherwise; the losers are the other side of the match.
        winners = ElevenOf(Director().bowlingController->bowlingTeam, 100);
        std::vector<MatchPlayer> side = *winners.players;
        side[kCareerBatsman].id = MatchManager::CAREER_BATSMAN_ID;
        winners.players = MakePlayerList(std::move(side));
        // Numbered from 200, clear of the winners' 100 to 110, so an id alone tells which of the
        // two sides a player belongs to.
        losers = ElevenOf(Director().battingController->battingTeam, 200);
        // The ceremony tells a win from a loss by the team ids, so with equal ones the cases below
        // would mean nothing.
        ASSERT_NE(winners.id, losers.id);
        MakeTheUsers(winners);
        mom = batsman;
        mom.teamType = "ODI";
        mom.teamId = winners.id;
        card.runs = 56;
        card.balls = 40;
    }
    void TearDown() override {
        // The tests change stored preferences, which live outside the fixture. The format goes
        // back to 1 and the two series counts to 0.
        for (const char* key : {GameData::PREFS_MATCH_FORMAT, "PREFS_ODIS_PW", "PREFS_ODIS_OW"})
            platform::Prefs::SetInt(key, key == GameData::PREFS_MATCH_FORMAT ? 1 : 0);
        platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
        StagedScenes::TearDown();
    }

    static constexpr size_t kSide = 11, kCareerBatsman = 3;
    MatchTeam winners, losers;
    MatchPlayer mom;
};

TEST_P(Ceremony, ThePlayerOfTheMatchTheCupTheBikeAndTheDressingRoom) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    const Ref<Node> cameras = CameraManager::_instance->node;
    using C = PresentationCeremonyCutScene;
    const float award = C::MOM_AWARD_SHOW_TIME + 1;
    const struct {
        const char* name;
        // The format is kept in two places, in the preferences and on the match's director. Every
        // row sets both to the same number.
        int storedFormat, directorFormat;
        const char* teamType;
        bool final;
        int seriesWins;  ///< The user's, before this match of an ODI series that he loses.
        // Expected length, added up from the parts that the case goes through: the award with its
        // second's pause, then the cup, the bike and the dressing room where they apply.
        float seconds;
        const char* cup;
        bool bike, dressingRoom;
        bool userLost;  ///< The winners are the opponent's side.
    } cases[] = {
        {"award", 1, 1, "ODI", false, 0, award, "", false, false},
        {"street award", 1, 1, "STREET", false, 0, C::SHORT_AWARD_SHOW_TIME + 1, "", false, false},
        {"world cup final", 8, 8, "ODI", true, 0,
         award + C::CUP_CELEBRATION_SHOW_TIME + C::BIKE_CELEB_SHOW_TIME +
             C::DRESSING_ROOM_HAPPY_SHOW_TIME,
         "wc_cup", true, true},
        {"street final", 1, 1, "STREET", true, 0, award + C::CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME,
         "school_cup", false, false},
        // The winners lift the cup and ride; the user's side is sad in its dressing room.
        {"world T20 final lost", 9, 9, "ODI", true, 0,
         award + C::CUP_CELEBRATION_SHOW_TIME + C::BIKE_CELEB_SHOW_TIME +
             C::DRESSING_ROOM_HAPPY_SHOW_TIME,
         "wct20_cup", true, true, true},
        // The user had won one: the opponent's win leaves the series level.
        {"series level", 25, 25, "ODI", true, 1, award, "", false, false},
    };
    for (const auto& scene : cases) {
        SCOPED_TRACE(scene.name);
        platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, scene.storedFormat);
        platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, scene.teamType);
        platform::Prefs::SetInt("PREFS_ODIS_PW", scene.seriesWins);
        platform::Prefs::SetInt("PREFS_ODIS_OW", 0);
        Director().matchFormat = scene.directorFormat;
        // A match that the user lost was won by the other side.
        const MatchTeam& won = winners;
        MakeTheUsers(scene.seriesWins > 0 || scene.userLost ? losers : winners);
        // Gathered frame by frame during the ceremony and checked after it, because by then the
        // cup, the bike and the room have been put away and can no longer be asked.
        std::set<std::string> fieldKits, roomKits;
        std::string heldCup, bikeState, roomPose;
        bool fireworks = false, room = false, fieldersDuringAward = false, awardSeen = false;
        float alpha = 0, riderGap = 0;
        const double took = Stage(
            scene.name,
            [&](auto done) {
                ceremony->StartPresentationCeremony(won, mom, card, scene.final, done);
                // Still inside the starting call: the stage stands, the match's cameras are off
                // and the card is filled before the first frame, so no frame can show them half
                // ready.
                EXPECT_EQ(Stages(), 1);
                EXPECT_FALSE(cameras->ActiveSelf()) << "the match's cameras are off";
                EXPECT_EQ(Text("Ceremony/Set/Canvas/Award/Card/Name"), "Arjun Mehta");
                EXPECT_EQ(Text("Ceremony/Set/Canvas/Award/Card/Score/Text"), "56*(40)");
                Step();
                alpha = FindNode("Ceremony/Set/Canvas/Award")->Get<ui::Group>()->Alpha();
                fieldersDuringAward = Director().fielderController->node->ActiveSelf();
            },
            60,
            [&] {
                awardSeen |= Shown("Ceremony/Set/Canvas/Award");
                fireworks |= Shown("Ceremony/Set/Fireworks");
                const bool cupHeld = std::ranges::any_of(
                    Director().fielderController->fielders,
                    [](const Ref<Fielder>& fielder) { return bool(fielder->HeldCup()); });
                // The room is tested first, so its kits are kept apart from those worn with the
                // cup on the field. Each frame replaces the set, and the last frame of either part
                // is what gets compared.
                if (ceremony->DressingRoom() && ceremony->DressingRoom()->ActiveSelf()) {
                    room = true;
                    roomKits = Kits();
                    roomPose = Director()
                                   .fielderController->fielders.front()
                                   ->node->Get<Animator>()
                                   ->CurrentState();
                } else if (cupHeld) {
                    fieldKits = Kits();
                }
                EXPECT_FALSE(Director().battingController->node->ActiveSelf())
                    << "no batsman stands about the stage";
                ExpectOfficialsHidden();
                ExpectOnItsOwnLens();
                if (const Ref<Node> bike = ceremony->Bike()) {
                    bikeState = bike->Get<Animator>()->CurrentState();
                    // The rider keeps his seat: his hips over the bike's, all the way.
                    const auto& side = Director().fielderController->fielders;
                    // Dereferenced without a check, which relies on a captain being among the
                    // fielders. `ElevenOf` makes the first of each side the captain.
                    const Ref<Fielder> rider = *std::ranges::find_if(
                        side, [](const auto& fielder) { return fielder->GetProfile().isCaptain; });
                    const Animator& riding = *rider->node->Get<Animator>();
                    const float seat = bike->Find("Body")->Position().x;
                    // Measured along x only, and only while his riding clip plays. The largest gap
                    // of the whole ride is kept, so falling behind for a moment is enough to fail.
                    if (riding.CurrentState().find("bike_celebration") != std::string::npos)
                        riderGap =
                            std::max(riderGap, std::abs(riding.Bone("Hips")->Position().x - seat));
                }
                for (const Ref<Fielder>& fielder : Director().fielderController->fielders) {
                    if (fielder->HeldCup()) heldCup = fielder->HeldCup()->name;
                }
            });
        EXPECT_NEAR(took, scene.seconds, 0.3);
        EXPECT_TRUE(awardSeen);
        // Faded in within its first frame, to just below full opacity.
        EXPECT_GT(alpha, 0.9f);
        EXPECT_LT(alpha, 1);
        EXPECT_EQ(fieldersDuringAward, std::string_view(scene.teamType) == "STREET" && !scene.final)
            << "a street side celebrates its player; otherwise he stands alone";
        if (*scene.cup) {
            EXPECT_TRUE(heldCup.starts_with(scene.cup)) << heldCup;
        } else {
            EXPECT_EQ(heldCup, "");
        }
        // Fireworks belong to a final that is not a street one and that really decides something.
        // In the "series level" row `final` is true, but the opponent's win makes it one all, so
        // there is neither a cup nor fireworks.
        EXPECT_EQ(fireworks, scene.final && std::string_view(scene.teamType) != "STREET" &&
                                 scene.seriesWins == 0);
        EXPECT_EQ(bikeState,
                  scene.bike ? "_fielder_my_career_bike_celebration_04celebration_04" : "");
        EXPECT_LT(riderGap, 4) << "the rider fell behind his bike";
        EXPECT_EQ(room, scene.dressingRoom);
        // The winners lift the cup in one kit, and the user's side is in its own in its dressing
        // room: the same kit when he won.
        if (*scene.cup)
            EXPECT_EQ(fieldKits.size(), 1) << fmt::format("{}", fmt::join(fieldKits, ", "));
        if (scene.dressingRoom) {
            EXPECT_EQ(roomKits.size(), 1) << fmt::format("{}", fmt::join(roomKits, ", "));
            // The two sets agree exactly when the user's side is also the winning side; after a
            // lost final the room holds the other team in its own kit.
            EXPECT_EQ(roomKits == fieldKits, !scene.userLost)
                << fmt::format("{} on the field, {} in the room", fmt::join(fieldKits, ", "),
                               fmt::join(roomKits, ", "));
            EXPECT_TRUE(text::Contains(
                roomPose, scene.userLost ? "dressing_room_sad" : "dressing_room_happy"))
                << roomPose;
        }
        EXPECT_EQ(Stages(), 0) << "the stage goes with the ceremony";
        EXPECT_FALSE(ceremony->Bike());
        EXPECT_FALSE(ceremony->DressingRoom());
        EXPECT_TRUE(cameras->ActiveSelf());
        ExpectOfficialsHidden(false);
        for (const Ref<Fielder>& fielder : Director().fielderController->fielders)
            EXPECT_FALSE(fielder->HeldCup()) << "the cup is put away";
    }
    MakeTheUsers(winners);
    Director().matchFormat = 1;
}

TEST_P(Ceremony, ACareerMatchShowsOnlyItsBatsmansAwardAndASecondStartLeavesOneStage) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    const Ref<Node> cameras = CameraManager::_instance->node;
    Director().matchFormat = GameData::kFormatCareer;
    // The opponent won, then the user's side without its career batsman as the player of the match.
    for (const bool userWon : {false, true}) {
        MatchTeam won = winners;
        // An id that is not the user's team, so the winners count as the opponent although the
        // players are the same.
        if (!userWon) won.id = "OPP";
        int calls = 0;
        ceremony->StartPresentationCeremony(won, mom, card, false, [&calls] { ++calls; });
        EXPECT_EQ(calls, 1) << "at once";
        EXPECT_EQ(Stages(), 0) << "nothing is left standing";
        EXPECT_TRUE(cameras->ActiveSelf());
        EXPECT_FALSE(ceremony->IsShowing());
    }

    // With the career batsman as the player of the match, the same call that returned at once
    // above now holds the full award.
    mom.id = MatchManager::CAREER_BATSMAN_ID;
    int first = 0;
    constexpr float kFirstRuns = 2;
    const double took = Stage("career award", [&](auto done) {
        ceremony->StartPresentationCeremony(winners, mom, card, false, [&first] { ++first; });
        RunFor(kFirstRuns);
        ceremony->StartPresentationCeremony(winners, mom, card, false, done);
        // The first ceremony had run for two seconds and its stage was standing, so a second start
        // that only added its own would give 2 here.
        EXPECT_EQ(Stages(), 1) << "the second start replaced the first's stage";
    });
    // The first run's two seconds belong to `start` and are counted. The second ceremony then
    // takes its full length from the beginning and does not continue the first.
    EXPECT_NEAR(took, kFirstRuns + PresentationCeremonyCutScene::MOM_AWARD_SHOW_TIME + 1, 0.3);
    EXPECT_EQ(first, 0) << "the first ceremony was stopped";
    EXPECT_EQ(Stages(), 0);
    Director().matchFormat = 1;
}

TEST_P(Ceremony, ADebutantIsHandedHisCap) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    // The career's batsman is the debutant; the captain hands him the cap, the rest stand round.
    bool fieldersShown = false;
    const double took = Stage(
        "cap",
        [&](auto done) {
            ceremony->StartCapPresentationCeremony(winners, done);
            constexpr std::string_view kCap = "cut_sce_origin_fielder_my_career_debut_cap_";
            int debutants = 0, captains = 0;
            // No frame has been stepped yet, so everyone must be put into his pose within the
            // starting call itself.
            for (const Ref<Fielder>& fielder : Director().fielderController->fielders) {
                const MatchPlayer& player = fielder->GetProfile();
                const std::string pose = fielder->node->Get<Animator>()->CurrentState();
                SCOPED_TRACE(pose);
                EXPECT_TRUE(pose.starts_with(kCap)) << "everyone has his place in the ring";
                // The debutant is the fourth of the side and the captain the first, so the two
                // branches meet different men; the counts below make sure that both were found,
                // and found once.
                if (player.id == MatchManager::CAREER_BATSMAN_ID) {
                    ++debutants;
                    EXPECT_EQ(pose, std::string(kCap) + "01");
                } else if (player.isCaptain) {
                    ++captains;
                    EXPECT_EQ(pose, std::string(kCap) + "02");
                }
            }
            EXPECT_EQ(debutants, 1);
            EXPECT_EQ(captains, 1);
        },
        30,
        [&] {
            fieldersShown |= Director().fielderController->node->ActiveSelf();
            EXPECT_FALSE(Shown("Ceremony/Set/Canvas/Award"));
            ExpectOfficialsHidden();
            ExpectOnItsOwnLens();
        });
    // No second's pause is added here, unlike for the award.
    EXPECT_NEAR(took, PresentationCeremonyCutScene::DEBUT_CAP_PRESENTATION_SHOW_TIME, 0.3);
    EXPECT_TRUE(fieldersShown);
    EXPECT_FALSE(Shown("Ceremony/Set"));
    EXPECT_TRUE(CameraManager::_instance->node->ActiveSelf());
}

TEST_P(Ceremony, TheWinnersWearOneKitTheBowlerToo) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "STREET");
    // The older records bring no kit, and get one at random; the last brings its own.
    std::vector<MatchPlayer> side = *winners.players;
    // Stops one short of the end, so only the last player keeps the kit named in his record. The
    // side then mixes records with and without one and still has to come out in a single kit.
    for (size_t index = 0; index + 1 < side.size(); ++index) side[index].jersey = "";
    winners.players = MakePlayerList(std::move(side));
    Stage("one kit", [&](auto done) {
        ceremony->StartPresentationCeremony(winners, mom, card, false, done);
        Step();
        std::set<std::string> kits;
        for (const Ref<Fielder>& fielder : Director().fielderController->fielders) {
            const Ref<Node> shirt = fielder->node->FindDescendant("Costume_LOD0");
            // `Kits` would pass over a figure without a shirt; here it is an error, as the check
            // is about the whole side.
            ASSERT_TRUE(shirt) << fielder->node->Path();
            kits.insert(shirt->Get<Renderer>()->SharedMaterial().Name());
        }
        EXPECT_EQ(kits.size(), 1) << fmt::format("{}", fmt::join(kits, ", "));
    });
}

TEST_P(Ceremony, ThePlayerOfTheMatchWearsTheKitOfTheSideHePlayedFor) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    winners = InKit(winners, "AUS");
    losers = InKit(losers, "NED");
    winners.flag = Asset<Sprite>::Find("sprites/teamtypes/odi/AUS");
    losers.flag = Asset<Sprite>::Find("sprites/teamtypes/odi/NED");
    // The losers are the match's other side.
    MatchTeam& batting = Director().battingController->battingTeam;
    // The losers are written into the running match below, so its own batting side is kept here to
    // be put back at the end.
    const MatchTeam before = batting;
    batting = losers;
    // His record names the winners' team, whoever he played for.
    MatchPlayer loser = losers.players->at(2);
    loser.teamType = "ODI";
    loser.teamId = winners.id;
    const struct {
        const char* name;
        const char*
            teamType;  ///< A street side celebrates with its player; others leave him alone.
        MatchPlayer player;
        const char* kit;
        Asset<Sprite> flag;
    } cases[] = {{"one of the winners", "STREET", winners.players->at(2), "AUS", winners.flag},
                 {"one of the losers", "ODI", loser, "NED", losers.flag}};
    for (const auto& [name, teamType, player, kit, flag] : cases) {
        SCOPED_TRACE(name);
        platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, teamType);
        Stage(name, [&](auto done) {
            ceremony->StartPresentationCeremony(winners, player, card, false, done);
            Step();
            const Ref<Node> stage = ceremony->Stage();
            ASSERT_TRUE(stage);
            // The picture of the kit on his jersey, and on his cap and hat, the stage's props.
            const PresentationStage& parts = *stage->Get<PresentationStage>();
            // Compared by the path of the picture: the stage's props and the fielders' shirts need
            // not share one material object to show the same kit.
            const std::string picture = JerseyMaterial(kit)->texture.Path();
            for (const auto* renderers :
                 {&parts.GetAllCostumeRenderers(), &parts.GetAllPropsRenderers()}) {
                // An empty list would let the loop below pass without having looked at anything.
                EXPECT_FALSE(renderers->empty());
                for (const Ref<Renderer>& renderer : *renderers) {
                    EXPECT_EQ(renderer->SharedMaterial()->texture.Path(), picture)
                        << renderer->node->Path();
                }
            }
            EXPECT_EQ(
                FindNode("Ceremony/Set/Canvas/Award/Card/Flag")->Get<ui::Image>()->GetSprite(),
                flag);
            if (std::string_view(teamType) == "STREET")
                EXPECT_EQ(Kits(), std::set<std::string>{kit}) << "his side is in the same kit";
        });
    }
    batting = before;
}

TEST_P(Ceremony, ASideKeepsTheKitThatItFirstWoreFromTheAwardToTheDressingRoom) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    // The player of the match is one of the user's side, which lost the world T20 final. The
    // match's records of it bring no kit and draw one at random; the squad that its dressing room
    // dresses names another.
    winners = InKit(winners, "");
    MatchTeam& batting = Director().battingController->battingTeam;
    const MatchTeam before = batting;
    // The match's records of the user's side name no kit, while the squad set next names "NED".
    // The dressing room has both to go by, which is what makes the kept kit visible.
    batting = InKit(losers, "");
    MakeTheUsers(InKit(losers, "NED"));
    constexpr int kWorldT20 = 9;
    platform::Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, kWorldT20);
    Director().matchFormat = kWorldT20;
    std::string worn;
    std::set<std::string> room;
    Stage(
        "kept kit",
        [&](auto done) {
            ceremony->StartPresentationCeremony(winners, batting.players->at(2), card, true, done);
            Step();
            // Read after the first frame of the award: whatever was drawn for him now is what his
            // side must still wear at the end.
            worn = ceremony->Stage()
                       ->FindDescendant("Costume_LOD0")
                       ->Get<Renderer>()
                       ->SharedMaterial()
                       ->texture.Path();
        },
        60,
        [&] {
            if (!ceremony->DressingRoom() || !ceremony->DressingRoom()->ActiveSelf()) return;
            // Emptied on every frame, so the comparison is with the last frame of the room and not
            // with a mixture. The names from `Kits` are turned into picture paths because `worn`
            // is one.
            room.clear();
            for (const std::string& kit : Kits()) room.insert(JerseyMaterial(kit)->texture.Path());
        });
    EXPECT_EQ(room, std::set<std::string>{worn}) << "his side in its dressing room";
    batting = before;
    MakeTheUsers(winners);
    Director().matchFormat = 1;
}

TEST_P(Ceremony, WithoutThePlayerOfTheMatchTheFielderWithoutASlotStaysWhereHeStands) {
    const auto ceremony = The<PresentationCeremonyCutScene>();
    // Nobody in the side has the career batsman's id: one fielder more than the ring's slots.
    std::vector<MatchPlayer> side = *winners.players;
    // Any id other than the career batsman's would do; it takes him out of the side and leaves his
    // place in the ring without an owner.
    side[kCareerBatsman].id = 200;
    winners.players = MakePlayerList(std::move(side));
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "STREET");
    const std::pair<const char*, std::function<void(std::function<void()>)>> scenes[] = {
        {"street award",
         [&](auto done) { ceremony->StartPresentationCeremony(winners, mom, card, false, done); }},
        {"cap", [&](auto done) { ceremony->StartCapPresentationCeremony(winners, done); }},
    };
    for (const auto& [name, start] : scenes) {
        SCOPED_TRACE(name);
        Stage(name, [&](auto done) {
            // Place and pose of every fielder just before the ceremony, in the order of the
            // fielders' list, so the index pairs each man with himself afterwards.
            std::vector<std::pair<Vec3, std::string>> before;
            for (const Ref<Fielder>& fielder : Director().fielderController->fielders)
                before.emplace_back(fielder->node->Position(),
                                    fielder->node->Get<Animator>()->CurrentState());
            start(done);
            Step();
            int standing = 0;
            const auto& fielders = Director().fielderController->fielders;
            for (size_t index = 0; index < fielders.size(); ++index) {
                const bool moved =
                    math::Distance(fielders[index]->node->Position(), before[index].first) > 0.01f;
                const bool posed =
                    fielders[index]->node->Get<Animator>()->CurrentState() != before[index].second;
                // Place and pose must change together. A man moved without a new pose, or posed
                // where he stood, would show a slot only half applied.
                EXPECT_EQ(moved, posed) << "fielder " << index << " moved without a pose";
                standing += !moved;
            }
            // Exactly one is left over: none would mean that two men had shared a slot, and more
            // than one that a slot had stayed empty.
            EXPECT_EQ(standing, 1);
        });
    }
}

// A ground by day and by night, and another by day and by night.
INSTANTIATE_TEST_SUITE_P(Grounds, Ceremony,
                         testing::Values("Marina Maidan", "Monsoon Bowl", "Harbour Green",
                                         "Southern Lights"));

// Although `Ceremony` derives from this fixture, the tests above are not repeated for it:
// GoogleTest runs those declared under each suite's own name, with that suite's own list of
// grounds.
INSTANTIATE_TEST_SUITE_P(Grounds, StagedScenes,
                         testing::Values("Marina Maidan", "Southern Lights"));

}  // namespace
}  // namespace game
