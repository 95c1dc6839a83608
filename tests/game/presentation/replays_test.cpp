// The action replays, the hawk-eye of an over and the wagon wheel, staged in a real match. Nothing
// in a live match starts them, so these tests do what a broadcast would: they record a ball, and
// show it again while the bowler selection waits after the over. With ORVANTA_STRIPS set to a
// folder, the frames are drawn and saved there.

#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/ball_endings/live_ball_test.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/audio/sound.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/celebrations/winning_celebration.h"
#include "game/presentation/cutscenes/players_entry_cut_scene.h"
#include "game/presentation/cutscenes/players_exit_cut_scene.h"
#include "game/presentation/edge_review/ultra_edge_batsman.h"
#include "game/presentation/edge_review/ultra_edge_cut_scene.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/presentation/replays/bowled_replay.h"
#include "game/presentation/replays/hawk_eye_view.h"
#include "game/presentation/replays/replay_controller.h"
#include "game/presentation/replays/wagon_wheel_view.h"
#include "game/presentation/staging/replay_feed.h"
#include "support/on_air.h"

namespace game {
namespace {

using ReplayType = ReplayController::ReplayType;

/// What the match would notice of a staged scene, one line a thing; the places of the fielders
/// too, unless the scene ends the match where they stand.
std::string DescribeStage(bool withFielders = true) {
    std::string lines;
    const auto note = [&](const Ref<Component>& component) {
        lines +=
            fmt::format("{} {} {} {}\n", component->node->Path(), component->node->ActiveSelf(),
                        component->node->ActiveInHierarchy(), component->Enabled());
    };
    for (const auto& camera : FindAllByType<Camera>(Inactive::Include)) note(camera);
    for (const auto& brain : FindAllByType<CameraBrain>(Inactive::Include)) note(brain);
    for (const auto& camera : FindAllByType<VirtualCamera>(Inactive::Include)) note(camera);
    for (const char* path :
         {"Ball", "Batting/BattingSide", "Batting/BattingSide/Man", "Batting/BattingSide/Woman",
          "Fielding/FieldingSide", "Fielding/BowlingSide", "Umpires", "Hud/Screen", "BattingPad"}) {
        const Ref<Node> node = FindNode(path, Inactive::Include);
        lines += fmt::format("{} {}\n", path, node && node->ActiveSelf());
    }
    for (const auto& fielder : FieldingManager::_instance->allFielders) {
        if (!withFielders) break;
        const Vec3 at = fielder->node->Position();
        lines += fmt::format("{} {:.2f} {:.2f} {:.2f}\n", fielder->node->Path(), at.x, at.y, at.z);
    }
    // The ground's own sun, and the crowd that breathes under everything.
    if (const Ref<Node> sun = FindNode("Sun")) {
        const Quat turn = sun->Rotation();
        lines += fmt::format("sun {:.4f} {:.4f} {:.4f} {:.4f}\n", turn.w, turn.x, turn.y, turn.z);
    }
    for (const Ref<Sound>& sound : FindAllByType<Sound>()) {
        if (sound->soundType == SoundType::AudienceNoise)
            lines += fmt::format("crowd {} loops {}\n", sound->node->Path(),
                                 sound->Source()->IsPlaying() && sound->Source()->loop);
    }
    lines += fmt::format("time scale {:.2f}\n", Time::Scale());
    return lines;
}

/// Feeds the replay director once it is armed, from the next ball that is readied on.
class BallEvents : public System {
public:
    Ref<ReplayController> replays;
    bool armed = false;
    ReplayFeed feed;

    void Run(Phase phase) override {
        if (phase != Phase::Draw || !MatchManager::Instance) return;
        const MatchManager& director = *MatchManager::Instance;
        if (armed && !feed.IsRecording() && director.hasMatchStarted &&
            director.CurrentState() == BallState::Ready)
            feed.Record(replays);
        feed.Watch(director);
    }
};

/// The pace of a replay as it played: each change of the time scale, in game seconds from the
/// start of the playback.
struct Pace {
    std::vector<std::pair<float, float>> changes;
    float endedAt = -1;
    std::optional<float> umpiresHiddenAt, umpiresShownAt;

    float ScaleAt(float time) const {
        float scale = changes.empty() ? 0 : changes.front().second;
        for (const auto& [at, value] : changes) {
            if (at <= time) scale = value;
        }
        return scale;
    }
};

class StagedReplays : public LiveBallTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.framesPerSecond = 30;
        options.game.newcomerMatches = 2;
        options.game.newcomerLevel = 30;  // Every ground is open.
        if (strips) options.drawing = drive::SteppedGame::Drawing::ShotsOnly;
        // ORVANTA_STRIP_SIZE=1440x1080 draws them at another shape than 16:9.
        if (const char* size = std::getenv("ORVANTA_STRIP_SIZE"))
            std::sscanf(size, "%dx%d", &options.size.x, &options.size.y);
        Game();
        events = &World::Current().Install<BallEvents>();
        StartMatch({}, GetParam(), kOvers);
        olderModes = FindNode("OlderModes", Inactive::Include);
        replays = The<ReplayController>();
        events->replays = replays;
    }

    /// Plays the rest of the over, blocking every ball, and stops the selection that follows.
    void BlockToTheEndOfTheOver() {
        while (Scores().BallsComplete() % 6 != 0) Face(kHalfVolley, Stroke{0});
        ASSERT_TRUE(RunUntil([] { return Director().bowlerSelector->node->ActiveSelf(); }));
        // It waits for the user from now on.
        Director().bowlerSelector->StopAllRoutines();
    }

    /// Plays the next ball with the replay director recording it.
    void RecordBall(std::string_view target, std::optional<Stroke> stroke) {
        events->armed = true;
        Face(target, stroke);
        events->feed.Stop();
        events->armed = false;
    }

    /// Starts a staged scene, runs it until `isOver`, and checks that the match is left as it was.
    void Stage(const std::string& name, const std::function<void()>& start,
               const std::function<bool()>& isOver, const std::function<void()>& everyFrame = {},
               bool endsTheMatch = false) {
        SCOPED_TRACE(name);
        const bool wasActive = olderModes->ActiveSelf();
        olderModes->SetActive(true);
        // The selection waits under it; a broadcast would show the scene before it.
        const Ref<Node> selection = Director().bowlerSelector->node;
        const bool isSelecting = selection->ActiveSelf();
        selection->SetActive(false);
        // The older modes' own panels are no part of these scenes.
        const Ref<Node> panels = olderModes->Find("Panels");
        panels->SetActive(false);
        const std::string before = DescribeStage(!endsTheMatch);
        EXPECT_NE(before.find("loops true"), std::string::npos) << "the crowd is heard";
        strip = name;
        frame = 0;
        start();
        // A player sees a scene first after the update of its first frame.
        bool stepped = false, burstSeen = false;
        const Ref<Node> burst = FindNode("RunsOverlay/Burst", Inactive::Include);
        EXPECT_TRUE(RunUntil(
            [&] {
                if (everyFrame) everyFrame();
                if (std::exchange(stepped, true)) {
                    burstSeen |= burst->ActiveInHierarchy();
                    Photograph();
                }
                return isOver();
            },
            60))
            << "it never ended";
        EXPECT_FALSE(burstSeen) << "a ball's runs over the scene";
        RunFor(0.2f);
        EXPECT_EQ(DescribeStage(!endsTheMatch), before);
        panels->SetActive(true);
        olderModes->SetActive(wasActive);
        selection->SetActive(isSelecting);
        Director().bowlerSelector->StopAllRoutines();
    }

    /// Replays the recorded ball as that kind, and gives its pace.
    Pace Replay(ReplayType type, Curtain::EventType event, const std::string& name) {
        Pace pace;
        bool isDone = false;
        std::optional<double> began;
        float lastScale = -1;
        const Ref<Node> umpires = FindNode("Umpires");
        const int format = std::exchange(Director().matchFormat, GameData::kFormatCareer);
        Stage(
            name,
            [&] {
                // The last ball's runs are still bursting as the broadcast cuts to it.
                RunEffectsAnim::Instance->ShowRunsEffectsIn(0);
                replays->StartPlayBack(type, event, [&] { isDone = true; });
            },
            [&] { return isDone; },
            [&] {
                if (!began && replays->IsReplayPlaying()) began = Time::Now();
                if (!began) return;
                const float at = static_cast<float>(Time::Now() - *began);
                if (replays->IsReplayPlaying() && Time::Scale() != lastScale)
                    pace.changes.emplace_back(at, lastScale = Time::Scale());
                if (!umpires->ActiveSelf() && !pace.umpiresHiddenAt) pace.umpiresHiddenAt = at;
                if (pace.umpiresHiddenAt && umpires->ActiveSelf() && !pace.umpiresShownAt)
                    pace.umpiresShownAt = at;
                if (!replays->IsReplayPlaying() && pace.endedAt < 0) pace.endedAt = at;
            });
        Director().matchFormat = format;
        return pace;
    }

    /// The over's six deliveries again; then with five and with seven, and skipped with a tap.
    void ShowHawkEye() {
        HawkEyeView& hawkEye = *The<HawkEyeView>();
        auto& records = Director().bowlingController->bowlingRecords;
        bool finished = false;
        const auto finish = [&] { finished = true; };

        olderModes->SetActive(true);
        records = events->feed.overRecords;
        records.erase(records.begin());
        const std::string before = DescribeStage();
        hawkEye.StartVirtualReplay();  // Without a callback.
        hawkEye.finishCallback = finish;
        hawkEye.StartVirtualReplay();
        EXPECT_TRUE(finished) << "five deliveries end it at once";
        EXPECT_FALSE(hawkEye.showHawkEye);
        EXPECT_EQ(DescribeStage(), before);

        records = events->feed.overRecords;
        records.emplace(99, records.begin()->second);
        finished = false;
        double endsAt = 0;
        const double startsAt = Time::Now();
        Stage(
            "hawk-eye of seven", [&] { hawkEye.StartVirtualReplay(); }, [&] { return finished; },
            [&] {
                if (finished) return;
                EXPECT_FALSE(Director().ball->node->ActiveSelf());
                EXPECT_FALSE(hawkEye.Ghost(0)->node->ActiveSelf()) << "no ball is bowled";
                endsAt = Time::Now();
            });
        EXPECT_NEAR(endsAt - startsAt, 1, kFrameSlack) << "it ends a second after it shows";

        records = events->feed.overRecords;
        finished = false;
        bool slowed = false, secondCamera = false;
        std::set<int> reached;
        Stage(
            "hawk-eye",
            [&] {
                RunEffectsAnim::Instance->ShowRunsEffectsIn(0);
                hawkEye.StartVirtualReplay();
            },
            [&] { return finished; },
            [&] {
                slowed |= Time::Scale() == HawkEyeView::SLOW_DOWN_TIME_SCALE;
                secondCamera |= hawkEye.node->Find("AtTheStumps")->ActiveSelf();
                for (int ball = 0; ball < HawkEyeView::kBalls; ++ball) {
                    const auto& trace = hawkEye.node->Find(fmt::format("Traces/Trace{}", ball + 1))
                                            ->Get<LineRenderer>()
                                            ->points;
                    if (trace.size() > 10 && std::abs(trace.back().z - 100.75f) < 1)
                        reached.insert(ball);
                }
            });
        EXPECT_TRUE(slowed);
        EXPECT_TRUE(secondCamera);
        EXPECT_EQ(reached.size(), HawkEyeView::kBalls) << "each ghost draws its own flight";

        records = events->feed.overRecords;
        finished = false;
        const std::string beforeTap = DescribeStage();
        hawkEye.StartVirtualReplay();
        Step(10);
        EXPECT_FALSE(finished);
        Game().TapAt({640, 700});
        EXPECT_TRUE(finished);
        EXPECT_EQ(DescribeStage(), beforeTap);

        hawkEye.finishCallback = {};
        records.clear();
        olderModes->SetActive(false);
    }

    /// The over's four and six; then an over without either, and one skipped with a tap.
    void ShowWagonWheel() {
        WagonWheelView& wheel = *The<WagonWheelView>();
        auto& strikes = Director().battingController->strikeController->strikeInfos;
        bool finished = false;
        wheel.finishCallback = [&] { finished = true; };

        olderModes->SetActive(true);
        const std::vector<StrikeController::StrikeInfo> over = events->feed.overStrikes;
        const auto isBoundary = [](const auto& strike) { return strike.runs >= 4; };
        ASSERT_EQ(std::ranges::count_if(over, isBoundary), 2) << "the over's four and six";
        const int four = static_cast<int>(
            std::ranges::find(over, 4, &StrikeController::StrikeInfo::runs) - over.begin());
        const int six = static_cast<int>(
            std::ranges::find(over, 6, &StrikeController::StrikeInfo::runs) - over.begin());
        strikes.clear();
        std::ranges::copy_if(over, std::back_inserter(strikes), std::not_fn(isBoundary));
        wheel.StartVirtualReplay();
        EXPECT_TRUE(finished) << "singles and dots are no wagon wheel";
        EXPECT_TRUE(wheel.Balls().empty());

        strikes = over;
        finished = false;
        int mostHome = 0;
        std::string offPicture;
        Stage(
            "wagon wheel",
            [&] {
                RunEffectsAnim::Instance->ShowRunsEffectsIn(6);
                wheel.StartVirtualReplay();
                ASSERT_EQ(wheel.Balls().size(), 2);
                const auto colour = [&](const char* name) {
                    return wheel.node->Find(fmt::format("Templates/{}", name))
                        ->Get<LineRenderer>()
                        ->endColor;
                };
                EXPECT_EQ(wheel.Traces().at(four)->endColor, colour("Blue")) << "the four";
                EXPECT_EQ(wheel.Traces().at(six)->endColor, colour("Red")) << "the six";
            },
            [&] { return finished; },
            [&] {
                mostHome = std::max(mostHome, wheel.ballsCount);
                // Once both are home, whichever view is up shows where each went.
                const Ref<Camera> camera = OnAirCamera();
                if (wheel.ballsCount < 2 || !camera || !offPicture.empty()) return;
                for (const auto& [shot, trace] : wheel.Traces()) {
                    if (!trace->points.empty() && !InPicture(*camera, trace->points.back()))
                        offPicture = fmt::format("shot {}", shot);
                }
            });
        EXPECT_EQ(mostHome, 2) << "both shots reach where they went";
        EXPECT_EQ(offPicture, "") << "a shot ends out of the picture";
        EXPECT_TRUE(wheel.Balls().empty());
        EXPECT_TRUE(wheel.Traces().empty());

        finished = false;
        const std::string beforeTap = DescribeStage();
        wheel.StartVirtualReplay();
        Step(5);
        Game().TapAt({640, 700});
        EXPECT_TRUE(finished);
        EXPECT_EQ(DescribeStage(), beforeTap);

        wheel.finishCallback = {};
        strikes.clear();
        olderModes->SetActive(false);
    }

    /// The fielders appeal for a catch off the edge and the third umpire checks it; a
    /// left-hander on the second ground of each city.
    void StageEdgeReview() {
        UltraEdgeCutScene& review = *The<UltraEdgeCutScene>();
        const std::string shot = Director().battingController->strikeController->lastShotAnimName;
        ASSERT_FALSE(shot.empty()) << "a stroke to check";
        MatchPlayer striker = Director().battingController->striker->GetProfile();
        const bool isLeftHanded = GetParam() == std::string_view("Monsoon Bowl") ||
                                  GetParam() == std::string_view("Southern Lights");
        striker.battingStyle = isLeftHanded ? "Left" : "left";  // Lower case is no left-hander.
        const Ref<Node> set = review.node->Find("Set");
        const Ref<Node> cameras = CameraManager::_instance->node;

        // Called for straight after a ball, while the match's own camera is live.
        CameraManager::_instance->EnableBowlerCamera();
        bool replaced = false, checked = false, stopped = false, sawModel = false;
        double appealedAt = 0, checkedAt = 0;
        // Bat, ball and the wave are all in the picture, the wave below where bat meets ball.
        std::string unseen;
        int ballsSeen = 0;
        const auto see = [&](const char* what, Vec3 point) {
            const Ref<Camera> camera = OnAirCamera();
            if (!camera || !unseen.empty()) return;
            if (!InPicture(*camera, point, 0.01f))
                unseen = fmt::format("{} at {:.1f} s", what, Time::Now() - checkedAt);
            for (const char* wave : {"Panel/Out", "Panel/NotOut"}) {
                const Ref<Node> panel = set->Find(wave);
                if (panel->ActiveInHierarchy() &&
                    camera->WorldToScreenPoint(point).y < ui::Rect::Of(panel)->ScreenBox().max.y)
                    unseen = fmt::format("{} behind the wave", what);
            }
        };
        const double startsAt = Time::Now();
        std::optional<double> returnedAt;
        Stage(
            "edge review",
            [&] {
                RunEffectsAnim::Instance->ShowRunsEffectsIn(0);
                review.StartScene();
                review.FieldersDRS();
                review.FieldersDRSAppeal([&] { replaced = true; });
                review.BatsmenDRSAppeal([&] {
                    appealedAt = Time::Now();
                    review.CheckShot(true, striker, shot);
                    review.CheckShot(false, striker, shot);  // Ignored: one is under way.
                    checkedAt = Time::Now();
                    checked = true;
                });
            },
            [&] {
                if (checked && !review.IsChecking() && !stopped) {
                    returnedAt = Time::Now();
                    review.StopScene();
                    Director().fielderController->StopKeeperDRSAndResetKeeper();
                    stopped = true;
                }
                return stopped;
            },
            [&] {
                if (!review.IsChecking()) return;
                const Ref<UltraEdgeBatsman> model = review.Model();
                ASSERT_TRUE(model);
                sawModel = true;
                EXPECT_EQ(set->GetAllInChildren<UltraEdgeBatsman>().size(), 1);
                EXPECT_EQ(model->node->LocalScale().x, isLeftHanded ? -1 : 1);
                EXPECT_EQ(model->node->Position(), UltraEdgeCutScene::kBatsmanPlace);
                EXPECT_FALSE(cameras->ActiveSelf()) << "the match's cameras are off";
                EXPECT_FALSE(Director().ball->node->ActiveSelf());
                EXPECT_TRUE(set->Find(isLeftHanded ? "LeftHanded" : "RightHanded")->ActiveSelf());
                EXPECT_FALSE(set->Find(isLeftHanded ? "RightHanded" : "LeftHanded")->ActiveSelf());
                // The bat from its knob to its toe, and the ball as it comes past.
                see("the bat's toe", model->batBone->TransformPoint({0, -6.96f, 0}));
                see("the bat's knob", model->batBone->TransformPoint({0, 1.46f, 0}));
                ASSERT_TRUE(model->ContactTime()) << "a shot that meets the ball";
                if (std::abs(model->ClipTime() - *model->ContactTime()) < 0.05f &&
                    model->ball->ActiveInHierarchy()) {
                    ++ballsSeen;
                    see("the ball", model->ball->Position());
                }
                // The wave comes up once the shot has been seen.
                if (Time::Now() - checkedAt > 5)
                    review.isOut ? review.ShowSnickOut() : review.ShowSnickNotOut();
            });
        EXPECT_FALSE(replaced) << "the second appeal replaced the first";
        EXPECT_NEAR(appealedAt - startsAt, UltraEdgeCutScene::APPEAL_CALLBACK_INVOKE_TIME,
                    kFrameSlack);
        ASSERT_TRUE(returnedAt);
        EXPECT_NEAR(*returnedAt - checkedAt, UltraEdgeCutScene::THIRDUMPIRE_CALLBACK_INVOKE_TIME,
                    kFrameSlack);
        EXPECT_TRUE(sawModel);
        EXPECT_EQ(unseen, "") << "out of the picture";
        EXPECT_GT(ballsSeen, 0) << "the ball was never near the bat";
        EXPECT_TRUE(review.isOut) << "the first decision holds";
        EXPECT_FALSE(review.Model());
        EXPECT_FALSE(set->ActiveSelf());
        EXPECT_TRUE(cameras->ActiveSelf());
    }

    /// What a figure wears on its head, with the names of each part's materials.
    static std::string HeadOf(const Ref<Node>& figure) {
        std::string worn;
        for (const Ref<Node>& part : figure->FindDescendant("HeadHolder")->Children()) {
            if (!part->ActiveSelf()) continue;
            worn += part->name;
            for (const Ref<Renderer>& renderer : part->GetAllInChildren<Renderer>())
                worn += " " + renderer->SharedMaterial().Name();
            worn += "; ";
        }
        return worn;
    }

    /// How tall the meshes under a node are drawn, as they stand in their own space.
    static float DrawnHeight(const Ref<Node>& node) {
        float height = 0;
        for (const Ref<MeshRenderer>& part : node->GetAllInChildren<MeshRenderer>()) {
            if (!part->mesh) continue;
            const float scale = glm::length(Vec3(part->node->WorldMatrix()[1]));
            height = std::max(height, part->mesh->extent.y * 2 * scale);
        }
        for (const Ref<SkinnedMeshRenderer>& part : node->GetAllInChildren<SkinnedMeshRenderer>()) {
            if (part->mesh) height = std::max(height, part->mesh->extent.y * 2);
        }
        return height;
    }

    /// The three celebrations of a tournament, and one of no kind, each for as long as it runs.
    void StageCelebrations() {
        WinningCelebration& celebration = *The<WinningCelebration>();
        const Ref<Node> batsmen = celebration.node->Find("Batsmen"),
                        bowler = celebration.node->Find("Bowler");
        const Ref<ui::Label> banner =
            celebration.node->Find("Canvas/Banner/Text")->Get<ui::Label>();
        const auto mode = GameData::matchMode;
        const struct {
            int id;
            GameData::FYRLive_MatchMode mode;
            const char* text;
            bool batsmenShown, bowlerShown;
            float seconds;
            bool hudAway = false;
        } cases[] = {
            {0, GameData::FYRLive_MatchMode::TournamentPlayer,
             "YOU ARE QUALIFIED FOR SEMI-FINALS !", true, false, 6.5f},
            {1, GameData::FYRLive_MatchMode::TournamentLocal, "YOU ARE QUALIFIED FOR FINALS !",
             true, false, 7.5f},
            // No celebration of its own: the text stays as the last one left it.
            // And with the match's panels already away, it brings none back.
            {9, GameData::FYRLive_MatchMode::TournamentPlayer, "YOU ARE QUALIFIED FOR FINALS !",
             false, false, 5, true},
            // Outside a tournament the cup is still lifted, without a word.
            {2, GameData::FYRLive_MatchMode::RandomOpponent, "", false, true, 10},
        };
        const Ref<Node> hud = FindNode("Hud/Screen");
        for (const auto& [id, matchMode, text, batsmenShown, bowlerShown, seconds, hudAway] :
             cases) {
            GameData::matchMode = matchMode;
            hud->SetActive(!hudAway);
            bool isDone = false, sawBatsmen = false, sawBowler = false, cupInHand = true;
            // The cup is held high from the first frame drawn, upright all the while.
            std::optional<bool> raisedAtFirst;
            float mostTipped = 0, cupHeight = 0;
            int frames = 0;
            double startsAt = 0, endsAt = 0;
            std::string bowlersHead, cup;
            Stage(
                fmt::format("celebration {}", id),
                [&] {
                    // The winning ball's runs.
                    RunEffectsAnim::Instance->ShowRunsEffectsIn(4);
                    startsAt = Time::Now();
                    celebration.OnShowWinning(id, [&] { isDone = true, endsAt = Time::Now(); });
                    EXPECT_TRUE(celebration.node->ActiveSelf());
                    EXPECT_EQ(banner->Text(), text) << id;
                    // The first frame drawn already has him in the middle of the lens's picture.
                    const Ref<Node> figure = batsmenShown  ? batsmen
                                             : bowlerShown ? bowler
                                                           : nullptr;
                    if (!figure) return;
                    EXPECT_TRUE(figure->ActiveSelf()) << "an empty field first";
                    // In the kit that his side bats in, where he wore the account's jersey; and
                    // the champion too, who lifted the cup in the kit of nobody's side.
                    const auto kit = [](const Ref<Node>& who, const char* part) {
                        return Outfit(who).Parts(part).front()->SharedMaterial()->texture;
                    };
                    const Ref<Node> striker = Director().battingController->striker->node;
                    for (const char* part : {"Costume", "Pads"}) {
                        if (batsmenShown) EXPECT_EQ(kit(batsmen, part), kit(striker, part)) << part;
                    }
                    if (bowlerShown) EXPECT_EQ(kit(bowler, "Costume"), kit(striker, "Costume"));
                    const Vec3 seen =
                        celebration.node->Find("Lens")->Get<Camera>()->WorldToViewportPoint(
                            figure->FindDescendant("Hips")->Position());
                    EXPECT_GT(seen.z, 0);
                    EXPECT_TRUE(seen.x > 0.2f && seen.x < 0.8f && seen.y > 0.1f && seen.y < 0.9f)
                        << seen.x << " " << seen.y;
                },
                [&] { return isDone; },
                [&] {
                    sawBatsmen |= batsmen->ActiveSelf();
                    sawBowler |= bowler->ActiveSelf();
                    if (bowler->ActiveSelf()) bowlersHead = HeadOf(bowler);
                    // The first call comes before the frame that shows the celebration.
                    if (frames++ == 0) return;
                    if (const Ref<Node> held = celebration.HeldCup()) {
                        cup = held->name;
                        cupInHand &= held->Parent() == bowler->FindDescendant("RightGrip");
                        if (!raisedAtFirst)
                            raisedAtFirst =
                                held->Position().y > bowler->FindDescendant("Head")->Position().y;
                        mostTipped = std::max(mostTipped, math::Angle(held->Up(), kUp));
                        cupHeight = DrawnHeight(held);
                    }
                });
            // The champion lifts the cup of what he won; nobody else has one.
            EXPECT_EQ(cup.empty(), id != 2) << cup;
            EXPECT_TRUE(cupInHand);
            if (!cup.empty()) {
                EXPECT_TRUE(raisedAtFirst.value_or(false)) << "the cup starts low, before the lens";
                EXPECT_LT(mostTipped, 5) << "a cup held tipped over";
                // A trophy that one hand lifts: a tenth to a third of his height.
                const float height = DrawnHeight(bowler);
                EXPECT_GT(cupHeight, 0.1f * height);
                EXPECT_LT(cupHeight, height / 3) << cupHeight << " against " << height;
            }
            EXPECT_FALSE(celebration.HeldCup()) << "the cup goes with him";
            if (bowlerShown)
                EXPECT_EQ(bowlersHead, HeadOf(Director().bowlingController->bowler->node))
                    << "the head and hair that the match gave him";
            EXPECT_EQ(sawBatsmen, batsmenShown) << id;
            EXPECT_EQ(sawBowler, bowlerShown) << id;
            EXPECT_NEAR(endsAt - startsAt, seconds, kFrameSlack) << id;
            EXPECT_FALSE(celebration.node->ActiveSelf()) << "it puts itself away";
            hud->SetActive(true);
        }
        GameData::matchMode = mode;
    }

    /// The fielding side walks out, then the batsmen walk in with their cards.
    void StageEntries() {
        PlayersEntryCutScene& entry = *The<PlayersEntryCutScene>();
        bool isDone = false;
        double startsAt = 0, endsAt = 0;
        const auto finish = [&] { isDone = true, endsAt = Time::Now(); };
        Stage(
            "fielders entry",
            [&] {
                startsAt = Time::Now();
                entry.StartFieldersEntryScene(finish);
            },
            [&] { return isDone; });
        EXPECT_NEAR(endsAt - startsAt, PlayersEntryCutScene::FIELDING_TEAM_ENTRY_TIME + 0.1f,
                    kFrameSlack);

        MatchPlayer striker = Director().battingController->striker->GetProfile(),
                    nonStriker = Director().battingController->nonStriker->GetProfile();
        striker.name = "Striker", nonStriker.name = "Partner";
        striker.battingStyle = "Left", nonStriker.battingStyle = "right";
        const Ref<Node> card = entry.node->Find("Cards/Batsman");
        const Ref<ui::Label> name = card->Find("Name")->Get<ui::Label>(),
                             style = card->Find("Style")->Get<ui::Label>();
        std::map<int, std::string> seen;  // By the half second.
        // Both walk out together: whichever card is up, the pair is in the picture, head to toe.
        std::string outOfPicture;
        int framesWithCard = 0;
        isDone = false;
        Stage(
            "batsmen entry",
            [&] {
                startsAt = Time::Now();
                entry.StartBatsmenEntryScene(striker, nonStriker,
                                             Asset<Sprite>::Find("UI/Flags/New/IN"), finish);
                Step();
                EXPECT_FALSE(FindNode("/Hud/Screen")) << "the cards alone";
            },
            [&] { return isDone; },
            [&] {
                if (isDone) return;
                const int at = static_cast<int>((Time::Now() - startsAt) * 2);
                seen[at] = card->ActiveSelf() ? name->Text() + " " + style->Text() : "";
                const Ref<Camera> camera = OnAirCamera();
                if (!card->ActiveSelf() || !camera) return;
                ++framesWithCard;
                const BattingController& batting = *Director().battingController;
                for (const Ref<Batsman>& batsman : {batting.striker, batting.nonStriker}) {
                    for (const char* part : {"Head", "LeftFoot", "RightFoot"}) {
                        const Vec3 at = batsman->node->FindDescendant(part)->Position();
                        if (outOfPicture.empty() && !InPicture(*camera, at, 0.02f))
                            outOfPicture =
                                fmt::format("{} of {} at {:.1f} s", part,
                                            batsman->GetProfile().name, Time::Now() - startsAt);
                    }
                }
            });
        EXPECT_GT(framesWithCard, 0);
        EXPECT_EQ(outOfPicture, "") << "a batsman walked out of the picture";
        EXPECT_NEAR(endsAt - startsAt, 10, kFrameSlack);
        EXPECT_EQ(seen[1], "") << "no card in the first second";
        EXPECT_EQ(seen[5], "Partner RIGHT HAND BATSMAN");
        EXPECT_EQ(seen[11], "Partner RIGHT HAND BATSMAN") << "until the striker's comes";
        EXPECT_EQ(seen[15], "Striker LEFT HAND BATSMAN");
        EXPECT_FALSE(card->ActiveSelf());

        // A career batsman back from retirement, through a guard of honour that breaks up again:
        // the stage's check of the fielders' places covers it.
        striker.id = MatchManager::CAREER_BATSMAN_ID;
        isDone = false;
        Stage(
            "retired batsman entry",
            [&] {
                startsAt = Time::Now();
                entry.StartRoutine(
                    entry.RetireBatsmenEntrySceneCoroutine(striker, nonStriker, finish));
            },
            [&] { return isDone; });
        EXPECT_NEAR(endsAt - startsAt, PlayersEntryCutScene::RETIRE_BATSMAN_ENTRY, kFrameSlack);
    }

    /// The four ways of leaving the field, each with the result on its panel; they end a match.
    void StageExits() {
        PlayersExitCutScene& exit = *The<PlayersExitCutScene>();
        const Ref<Node> panel = exit.node->Find("Cards/Result");
        const Ref<Node> stumps = StumpController::Instance->node;
        using Type = PlayersExitCutScene::ExitType;
        const struct {
            Type type;
            const char* name;
            float seconds;
            bool panelStays;
        } cases[] = {{Type::Neutral, "exit", 6, true},
                     {Type::Rain, "exit in the rain", 6, false},
                     {Type::BowlingTeamWon, "exit bowling side won", 14, false},
                     {Type::BattingTeamWon, "exit batting side won",
                      Director().IsDugoutEligible() ? 18.0f : 14.0f, false}};
        for (const auto& [type, name, seconds, panelStays] : cases) {
            bool isDone = false, stumpsAway = false;
            double startsAt = 0, endsAt = 0;
            Stage(
                name,
                [&] {
                    // The last ball's runs are still bursting when the match ends.
                    RunEffectsAnim::Instance->ShowRunsEffectsIn(0);
                    startsAt = Time::Now();
                    exit.StartPlayersExitScene(type, "won by 6 wickets",
                                               [&] { isDone = true, endsAt = Time::Now(); });
                    EXPECT_FALSE(
                        FindNode("RunsOverlay/Burst", Inactive::Include)->ActiveInHierarchy())
                        << "the last ball's runs over the exit's first frame";
                    EXPECT_TRUE(panel->ActiveSelf());
                    EXPECT_EQ(panel->Find("Text")->Get<ui::Label>()->Text(), "WON BY 6 WICKETS");
                    Step();
                    EXPECT_FALSE(FindNode("/Hud/Screen")) << "the result alone, over the match's";
                },
                [&] { return isDone; }, [&] { stumpsAway |= !stumps->ActiveSelf(); }, true);
            // Up to four waits in a row, each ending on a frame.
            EXPECT_NEAR(endsAt - startsAt, seconds, 2 * kFrameSlack) << name;
            EXPECT_EQ(panel->ActiveSelf(), panelStays) << name;
            EXPECT_EQ(stumpsAway, type == Type::BattingTeamWon || type == Type::BowlingTeamWon);
            EXPECT_TRUE(stumps->ActiveSelf()) << "the stumps are back";
            exit.CloseResultPanel();
        }
    }

    static void ExpectScale(const Pace& pace, float at, float scale) {
        EXPECT_FLOAT_EQ(pace.ScaleAt(at), scale) << "at " << at;
    }

    static constexpr int kOvers = 6;
    static constexpr auto kHalfVolley = "OffSide/HalfVolley";
    static constexpr int kCatch = -1;
    /// A frame of game time, and a little more.
    static constexpr float kFrameSlack = 0.08f;

    const char* const strips = std::getenv("ORVANTA_STRIPS");
    BallEvents* events = nullptr;
    Ref<Node> olderModes;
    Ref<ReplayController> replays;

private:
    void Photograph() {
        constexpr double kInterval = 0.3;
        if (!strips || Time::RealNow() < nextShot) return;
        nextShot = Time::RealNow() + kInterval;
        files::Write(fmt::format("{}/{} {} {:02}.png", strips, GetParam(), strip, frame++),
                     Game().TakeShot()->EncodePng());
    }

    std::string strip;
    int frame = 0;
    double nextShot = 0;
};

TEST_P(StagedReplays, ReplaysEachKindOfBallAndShowsTheOver) {
    // A duel's format, like every live match: the replay ends before it starts.
    olderModes->SetActive(true);
    bool answered = false;
    replays->StartPlayBack(ReplayType::Caught, Curtain::EventType::Wicket,
                           [&] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(replays->IsReplayPlaying());
    olderModes->SetActive(false);

    // The first over begins with a catch.
    RecordBall(kHalfVolley, Stroke{kCatch, true, 215});
    const float caught = replays->GetBallCaughtTime();
    ASSERT_GT(caught, 1) << "the catch was not seen";
    BlockToTheEndOfTheOver();
    Pace pace = Replay(ReplayType::Caught, Curtain::EventType::Wicket, "catch replay");
    ExpectScale(pace, std::max(0.0f, caught - 4.75f) + kFrameSlack, 0.75f);
    ExpectScale(pace, caught - 1.75f + kFrameSlack, 0.5f);
    ExpectScale(pace, caught + 0.75f + kFrameSlack, 0.75f);
    EXPECT_NEAR(pace.endedAt, caught + 1, kFrameSlack);
    Director().bowlerSelector->OnOK();

    // The second, each ball of another length and line: a ball blocked, a single that is
    // recorded, a four, a six and two more blocked.
    Face("OffSide/Good", Stroke{0});
    RecordBall(kHalfVolley, Stroke{1, false, 130});
    const float delivered = replays->GetBallDeliveredTime();
    ASSERT_GT(delivered, 1) << "the delivery was not seen";
    Face("LegSide/Full", Stroke{4, false, 240});
    Face("OffSide/Short", Stroke{6, true, 160});
    Face("LegSide/Good", Stroke{0});
    Face("OffSide/BackOfALength", Stroke{0});
    BlockToTheEndOfTheOver();
    ASSERT_EQ(events->feed.overRecords.size(), HawkEyeView::kBalls);

    pace = Replay(ReplayType::UltraEdge, Curtain::EventType::Review, "edge replay");
    ExpectScale(pace, std::min(1.0f, delivered - 1) - kFrameSlack, 1.1f);
    ExpectScale(pace, 1 + kFrameSlack, delivered - 1 > 1 ? 0.75f : 0.5f);
    ExpectScale(pace, std::max(1.0f, delivered - 1) + kFrameSlack, 0.5f);
    EXPECT_NEAR(pace.endedAt, delivered + 0.7f, kFrameSlack);

    pace = Replay(ReplayType::NoBall, Curtain::EventType::None, "no-ball replay");
    ExpectScale(pace, delivered - 1 + kFrameSlack, 0.5f);
    EXPECT_NEAR(pace.endedAt, delivered + 1, kFrameSlack);
    ASSERT_TRUE(pace.umpiresHiddenAt && pace.umpiresShownAt) << "the umpires stood in the way";
    EXPECT_NEAR(*pace.umpiresHiddenAt, delivered - 1, kFrameSlack);
    EXPECT_NEAR(*pace.umpiresShownAt, pace.endedAt, kFrameSlack);

    ShowHawkEye();
    ShowWagonWheel();
    Director().bowlerSelector->OnOK();

    // The third begins with a batsman bowled.
    RecordBall("AtTheStumps/Full", std::nullopt);
    const float broken = replays->GetStumpHitTime();
    ASSERT_GT(broken, 1) << "the stumps were not seen to break";
    BlockToTheEndOfTheOver();
    pace = Replay(ReplayType::Bowled, Curtain::EventType::Wicket, "bowled replay");
    ExpectScale(pace, 1 + kFrameSlack, 0.75f);
    ExpectScale(pace, broken - 0.75f + kFrameSlack, BowledReplay::kStumpsSlowMotion);
    ExpectScale(pace, broken + 1.9f, BowledReplay::kStumpsSlowMotion);
    EXPECT_NEAR(pace.endedAt, broken + 2, kFrameSlack);
    StageEdgeReview();
    StageCelebrations();
    StageEntries();
    Director().bowlerSelector->OnOK();

    // The match goes on as before.
    const int balls = Scores().BallsComplete();
    Face(kHalfVolley, Stroke{4, false, 240});
    EXPECT_EQ(Scores().BallsComplete(), balls + 1);
    BlockToTheEndOfTheOver();
    StageExits();
}

// A ground by day and by night, and another by day and by night.
INSTANTIATE_TEST_SUITE_P(Grounds, StagedReplays,
                         testing::Values("Marina Maidan", "Monsoon Bowl", "Harbour Green",
                                         "Southern Lights"));

}  // namespace
}  // namespace game
