/*
 * Plays net practice through raw pointer events, taking its cues from the state of the game's own
 * objects. Each stage waits with `RunUntil` for the game to be ready, reads positions, and then
 * sends a press, moves and a release with frames stepped in between, so that the game sees them in
 * turn. A wait that runs out ends in a `Failure`. Batting and bowling both finish a ball in
 * `AwaitDeliveryEnd`, so the next turn of their loops starts on a new delivery. Points stay in the
 * input's upward coordinates and are flipped only for the records handed back.
 */
#include "drive/driver/nets.h"

#include "drive/driver/sight.h"
#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/bowling/bowling_option.h"
#include "game/bowling_fielding/bowling/bowling_option_selector.h"
#include "game/bowling_fielding/bowling/pitch_indicator.h"
#include "game/bowling_fielding/field_setting/fielder_marker.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/legacy/net_practice/bowling_speed_indicator.h"
#include "game/legacy/net_practice/net_practice_batsman.h"
#include "game/legacy/net_practice/net_practice_batting_controller.h"
#include "game/legacy/net_practice/net_practice_manager.h"

namespace drive {
namespace {

using engine::Vec2;
using engine::Vec3;

// Every gesture uses this one pointer, so each must be released before the next begins.
constexpr int kFinger = 3;
// Game seconds, as `RunUntil` counts them in frames.
constexpr float kDeliveryPatience = 30, kEndPatience = 20;
/// Where the ball is along the pitch when the swipe ends: well before the striker, who leaves a
/// ball that comes within about 30 units of him unplayed.
constexpr float kSwipeAtZ = 15;

engine::input::InputSystem& Input() {
    return engine::World::Get<engine::input::InputSystem>();
}

template <class T>
engine::Ref<T> Find() {
    // Objects that are switched off are found too, so callers wait for them to be shown or running
    // before they use them.
    return engine::FindByType<T>(engine::Inactive::Include);
}

bool IsBallLive() {
    const auto batting = Find<game::NetPracticeBattingController>();
    return batting && batting->ballDelivered && !batting->ballFaced &&
           !batting->Striker()->HasPlayed();
}

Vec2 ScreenCentre() {
    return engine::Screen::Size() * 0.5f;
}

/// The input's y counts up from the bottom; a screenshot's down from the top.
Vec2 Pictured(Vec2 point) {
    // On a screen 720 high, y 200 becomes 520.
    return {point.x, engine::Screen::Size().y - point.y};
}

}  // namespace

void Nets::Swipe(Vec2 from, Vec2 to, int frames) {
    Input().PointerDown(kFinger, from);
    game.Step();
    for (int i = 1; i <= frames; ++i) {
        // With 3 frames the pointer goes to one third, two thirds and the whole way, so the
        // release comes where the last move ended. The cast keeps the fraction from being cut to 0
        // by integer division.
        Input().PointerMove(kFinger, from + (to - from) * (static_cast<float>(i) / frames));
        game.Step();
    }
    Input().PointerUp(kFinger, to);
    game.Step();
}

void Nets::TapPoint(Vec2 point) {
    Input().PointerDown(kFinger, point);
    game.Step(2);
    Input().PointerUp(kFinger, point);
    game.Step();
}

bool Nets::AwaitDeliveryEnd() {
    const auto manager = Find<game::NetPracticeManager>();
    if (!game.RunUntil([&] { return manager->IsBeginPending(); }, kEndPatience))
        throw Failure("the delivery never ends; " + sight::Summary());
    // Read between the two waits, while the next ball is still pending, so that the answer belongs
    // to the delivery just ended.
    const bool played = manager->BallWasPlayed();
    // Without this second wait the caller could go on while the old delivery is still being
    // cleared.
    if (!game.RunUntil([&] { return !manager->IsBeginPending(); }, kEndPatience))
        throw Failure("the next delivery never comes");
    return played;
}

int Nets::Bat(int balls) {
    int hit = 0;
    for (int ball = 0; ball < balls; ++ball) {
        if (!game.RunUntil(IsBallLive, kDeliveryPatience))
            throw Failure("no ball is bowled; " + sight::Summary());
        // Looked up only once a ball is live, and anew for each delivery.
        const auto delivered = Find<game::Ball>();
        // Also ends when the ball stops being live, so a ball that never gets that far does not
        // use up the patience.
        if (!game.RunUntil([&] { return !IsBallLive() || delivered->Position().z >= kSwipeAtZ; },
                           kDeliveryPatience))
            throw Failure("the ball does not come");
        // Up the screen is straight; a swipe of a quarter of the screen, turned up to 80 degrees.
        const float turn = chance.Range(-80.0f, 80.0f) * engine::math::kDegToRad;
        const Vec2 from = ScreenCentre() - Vec2(0, engine::Screen::Size().y * 0.2f);
        const float length = engine::Screen::Size().y * 0.3f;
        // The angle is measured from straight up, hence sine for x and cosine for y. At a height
        // of 720 the swipe is 216 long: a turn of 0 goes from y 216 to 432, and one of 80 degrees
        // goes about 213 sideways and 38 up.
        Swipe(from, from + Vec2(std::sin(turn), std::cos(turn)) * length, 3);
        hit += AwaitDeliveryEnd() ? 1 : 0;
    }
    return hit;
}

std::vector<Nets::Delivery> Nets::Bowl(int balls) {
    std::vector<Delivery> bowled;
    for (int ball = 0; ball < balls; ++ball) {
        Delivery& delivery = bowled.emplace_back();
        const auto options = Find<game::BowlingOptionSelector>();
        // Being shown is not enough: the random index below needs at least one option.
        if (!game.RunUntil([&] { return options->IsShown() && options->OptionCount() > 0; },
                           kDeliveryPatience))
            throw Failure("no variation is offered; " + sight::Summary());
        game.RunFor(0.3f);
        const auto& buttons = options->Options();
        // `Range` leaves out its upper bound for ints, so the index stays within the buttons.
        const auto choice = buttons[chance.Range(0, static_cast<int>(buttons.size()))];
        const Vec2 middle = engine::ui::Rect::Of(choice->node)->ScreenBox().At(Vec2(0.5f));
        if (const auto label = choice->node->GetInChildren<engine::ui::Label>())
            delivery.variation = label->Text();
        delivery.tapped = Pictured(middle);
        TapPoint(middle);

        // The spot: held on the pad and dragged towards a length, then let go.
        const auto spot = Find<game::PitchIndicator>();
        if (!game.RunUntil([&] { return spot->IsChoosing(); }, kDeliveryPatience))
            throw Failure("the spot is not offered");
        game.Step(2);
        const Vec2 from = ScreenCentre();
        const Vec2 to = from + Vec2(chance.Range(-40.0f, 40.0f), chance.Range(-60.0f, 60.0f));
        Input().PointerDown(kFinger, from);
        game.Step();
        // About 56 moves at 70 frames a second, so the drag lasts about 0.8 game seconds at other
        // frame lengths too.
        const int frames = static_cast<int>(0.8f / game.FrameSeconds());
        delivery.spot = {Pictured(from), Pictured(to), 0.8f};
        for (int i = 1; i <= frames; ++i) {
            Input().PointerMove(kFinger, from + (to - from) * (static_cast<float>(i) / frames));
            game.Step();
        }
        Input().PointerUp(kFinger, to);
        game.Step();

        // The meter: stopped after a while, now and then past the no-ball mark.
        const auto meter = Find<game::BowlingSpeedIndicator>();
        if (!game.RunUntil([&] { return meter->IsRunning(); }, kDeliveryPatience))
            throw Failure("the speed meter does not start");
        const float stopAt = chance.Range(0.3f, 0.95f);
        // The meter is looked at once a frame and can be somewhat past `stopAt` by then, which is
        // why its real value is recorded below, before the tap steps the game on.
        if (!game.RunUntil([&] { return meter->Value() >= stopAt; }, kDeliveryPatience))
            throw Failure("the speed meter does not fill");
        const auto pad = sight::ControlName{"BowlPad"}.Find();
        if (!pad) throw Failure("BowlPad cannot be pressed; " + sight::Summary());
        delivery.meter = meter->Value();
        delivery.bowlPad = Pictured(pad->point);
        TapPoint(pad->point);
        // Whether the ball was played does not matter here; only the wait does.
        AwaitDeliveryEnd();
    }
    return bowled;
}

Nets::Drag Nets::MoveFielder(int number) {
    // Skipping inactive markers makes the number count only those that are switched on.
    const auto markers = engine::FindAllByType<game::FielderMarker>(engine::Inactive::Skip);
    if (number < 1 || number > std::ssize(markers))
        throw Failure(fmt::format("there is no marker {} on the screen", number));
    const auto marker = markers[number - 1];
    const auto camera = engine::FindNode("FieldSettingCamera")->Get<engine::Camera>();
    const Vec3 at = marker->MainMarker()->Position();
    // Kept from before the drag, to tell at the end whether he changed sides.
    const bool wasInside = marker->GetFielder()->isInField;
    // Across the ring along his own bearing: an in-fielder to the deep, an out-fielder to the ring.
    const float radius = engine::math::Length(Vec2(at.x, at.z));
    const float goal = marker->GetFielder()->isInField ? 630.0f : 235.0f;
    // An in-fielder at x 120, z 160 has radius 200, so the factor 3.15 sends him to 378, 504,
    // which is 630 out on the same bearing. The lower bound of 1 prevents a division by zero at
    // the centre.
    const Vec3 to = Vec3(at.x, 0, at.z) * (goal / std::max(radius, 1.0f));
    const Vec2 from2 = Vec2(camera->WorldToScreenPoint(at));
    const Vec2 to2 = Vec2(camera->WorldToScreenPoint(to));
    Input().PointerDown(kFinger, from2);
    game.Step(2);
    const int frames = static_cast<int>(0.6f / game.FrameSeconds());
    for (int i = 1; i <= frames; ++i) {
        Input().PointerMove(kFinger, from2 + (to2 - from2) * (static_cast<float>(i) / frames));
        game.Step();
    }
    Input().PointerUp(kFinger, to2);
    game.Step(2);
    // The game's own flag decides, since a drag can be carried out and still leave him on his
    // side.
    if (marker->GetFielder()->isInField == wasInside)
        throw Failure(fmt::format("fielder {} did not cross the ring", number));
    return {Pictured(from2), Pictured(to2), 0.6f};
}

}  // namespace drive
