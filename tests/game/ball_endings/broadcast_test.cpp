// What the cameras make of every kind of ball. With ORVANTA_STRIPS set to a folder, the frames are
// drawn and saved there.

#include <cstdlib>

#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "game/presentation/cameras/camera_manager.h"
#include "live_ball_test.h"

namespace game {
namespace {

/// Looks through the camera that has the picture, after every frame.
class Viewer : public System {
public:
    /// Scaled seconds for which a ball that was hit has been out of the picture.
    float lostSeconds = 0;
    std::string lostBy, obstructed;
    /// A special shot's close-up has had the picture.
    bool hasShownCloseUp = false;
    std::function<void()> onFrame;

    void Run(Phase phase) override {
        if (phase != Phase::Draw || !MatchManager::Instance) return;
        const Ref<Camera> camera = OnAirCamera();
        if (!camera) return;
        CheckPlace(*camera);
        const CameraManager& cameras = *CameraManager::_instance;
        if (cameras.CM_Brain->Live() &&
            cameras.CM_Brain->Live()->node == cameras.GetSpecialShotCamera())
            hasShownCloseUp = true;
        CheckBall(*camera, *MatchManager::Instance->ball);
        if (onFrame) onFrame();
    }

private:
    void CheckPlace(const Camera& camera) {
        const Vec3 eye = camera.node->Position();
        constexpr float kFrontRow = 755, kRoof = 230, kBody = 5, kTall = 20;
        if (ground::Distance(eye, {}) > kFrontRow && eye.y < kRoof) obstructed = "a stand";
        CheckKeeper(camera);
        if (eye.y > kTall) return;
        for (const Ref<Animator>& figure : FindAllByType<Animator>()) {
            const Ref<Node> hips = figure->node->Get<Model>() ? figure->Bone("Hips") : nullptr;
            if (hips && ground::Distance(eye, hips->Position()) < kBody)
                obstructed = figure->node->Path();
        }
    }

    /// He stands just under the batsman's camera.
    void CheckKeeper(const Camera& camera) {
        const Ref<Node> head = FindNode("Keeper")->FindDescendant("Head");
        constexpr float kHelmet = 2.5f, kUnderTheLens = 25;
        const Vec3 seen = camera.WorldToViewportPoint(head->Position() + kUp * kHelmet);
        if (seen.z > 0 && seen.z < kUnderTheLens &&
            Vec2(seen) == glm::clamp(Vec2(seen), 0.0f, 1.0f))
            obstructed = "the keeper's helmet";
    }

    void CheckBall(const Camera& camera, const Ball& ball) {
        const bool isInPlay =
            MatchManager::Instance->CurrentState() == BallState::BallPlayed && !ball.holded;
        const Vec3 seen = camera.WorldToViewportPoint(ball.Position());
        if (!isInPlay || (seen.z > 0 && Vec2(seen) == glm::clamp(Vec2(seen), 0.0f, 1.0f))) return;
        lostSeconds += Time::Delta();
        lostBy =
            fmt::format("{} at {:.0f} {:.0f} {:.0f}", camera.node->name, camera.node->Position().x,
                        camera.node->Position().y, camera.node->Position().z);
    }
};

class Broadcast : public LiveBallTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.framesPerSecond = 30;
        options.game.newcomerMatches = 2;
        options.game.newcomerLevel = 30;  // Every ground is open.
        if (strips) options.drawing = drive::SteppedGame::Drawing::ShotsOnly;
        Game();
        viewer = &World::Current().Install<Viewer>();
        if (strips) viewer->onFrame = [this] { Photograph(); };
        // A strip is one over of the pot as it is played, with its own overs on the board; the
        // balls after it need a longer match.
        StartMatch({}, GetParam(), strips ? 0 : kLongMatch);
    }

    void Watch(const std::string& name, std::string_view target, std::optional<Stroke> stroke) {
        SCOPED_TRACE(name);
        viewer->lostSeconds = 0;
        strip = name;
        frame = 0;
        Face(target, stroke);
        // The cut is a frame behind a ball that flies past the lens.
        EXPECT_LT(viewer->lostSeconds, 0.1f) << viewer->lostBy;
        EXPECT_EQ(std::exchange(viewer->obstructed, ""), "") << "a camera is inside it";
    }

    static void GiveSpecialShots() {
        for (DropShotsProperty& shot : Director().battingController->dropShotProperty) {
            shot.overCount = 1;
            DataBankManager::Instance()->BattingAnimationsNFT_IDS.push_back(
                shot.Shotname.substr(0, shot.Shotname.find('_')));
        }
    }

    const char* const strips = std::getenv("ORVANTA_STRIPS");
    Viewer* viewer = nullptr;

private:
    void Photograph() {
        constexpr double kInterval = 0.55;
        const bool isIntro = !Director().hasMatchStarted && FindNode("Caption");
        const bool isLive =
            Director().hasMatchStarted && Director().CurrentState() != BallState::Ready;
        if (!(isIntro || isLive) || Time::Now() < nextShot) return;
        nextShot = Time::Now() + kInterval;
        files::Write(fmt::format("{}/{} {} {:02}.png", strips, GetParam(), strip, frame++),
                     Game().TakeShot()->EncodePng());
    }

    std::string strip = "intro";
    int frame = 0;
    double nextShot = 0;
};

constexpr auto kHalfVolley = "OffSide/HalfVolley";
constexpr int kCatch = -1;

TEST_P(Broadcast, KeepsEveryKindOfBallInView) {
    Watch("single", kHalfVolley, Stroke{1, false, 130});
    Watch("four", kHalfVolley, Stroke{4, false, 240});
    Watch("six", kHalfVolley, Stroke{6, true, 160});
    Watch("catch", kHalfVolley, Stroke{kCatch, true, 215});
    Watch("bowled", "AtTheStumps/Full", std::nullopt);
    GiveSpecialShots();
    Watch("special", kHalfVolley, Stroke{6, true, 200});
    EXPECT_FALSE(Director().battingController->currentlyUsedShot.Shotname.empty());
    EXPECT_TRUE(viewer->hasShownCloseUp);
    DataBankManager::Instance()->BattingAnimationsNFT_IDS.clear();
    if (strips) return;

    const Stroke strokes[] = {{0}, {2}, {3}, {4}, {1, true}, {4, true}, {6, true}, {kCatch, true}};
    for (int ball = 0; ball < 24; ++ball) {
        Stroke stroke = strokes[ball % std::size(strokes)];
        stroke.angle = static_cast<float>((20 + ball * 131) % 360);
        Watch(fmt::format("{} at {}", stroke.outcome, stroke.angle), kHalfVolley, stroke);
    }
}

// Each ground by day, then by night.
INSTANTIATE_TEST_SUITE_P(Grounds, Broadcast,
                         testing::Values("Marina Maidan", "Gateway Arena", "Harbour Green",
                                         "Monsoon Bowl", "Seaface Oval", "Southern Lights"));

}  // namespace
}  // namespace game
