/*
 * Turns the commands that act into pointer and key events, stepping the game after them so that it
 * can answer. Taps, drags and keys are sent from here, while batting, net practice and random
 * tapping are handed to `Batter`, `Nets` and `Monkey`, which share the generator `monkeyChance`.
 * `Tap` records the controls it finds by name in `namedTaps`, and `monkey in` takes them over.
 */
#include "drive/driver/batter.h"
#include "drive/driver/driver.h"
#include "drive/driver/monkey.h"
#include "drive/driver/nets.h"
#include "drive/driver/outbox.h"
#include "drive/driver/sight.h"
#include "engine/core/json.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

namespace drive {
namespace {

namespace json = engine::json;
using engine::Vec2;

// `Batter` uses fingers 1 and 2, so this one does not collide with them.
constexpr int kFinger = 0;
/// Frames for which a finger or key stays down, and that pass after it for the game to answer.
constexpr int kHeldFrames = 3, kAnswerFrames = 2;
/// Like a person, a tap gives a panel a moment to slide in.
constexpr float kTapPatience = 2;
constexpr float kDragSeconds = 0.3f;

engine::input::InputSystem& Input() {
    return engine::World::Get<engine::input::InputSystem>();
}

/// Scripts count pixels from the top left, as screenshots do.
Vec2 ReadPoint(Arguments& arguments) {
    // x is taken first, then y is turned over: on a screen 1080 high, a script's 100 becomes 980.
    const float x = arguments.Number();
    return {x, engine::Screen::Height() - arguments.Number()};
}

json::Value Pair(Vec2 point) {
    return json::Array{engine::math::RoundToInt(point.x), engine::math::RoundToInt(point.y)};
}

/// A drag as a script would give it: `drag`'s numbers.
json::Value Drawn(const Nets::Drag& drag) {
    return json::Object{
        {"from", Pair(drag.from)}, {"to", Pair(drag.to)}, {"seconds", drag.seconds}};
}

}  // namespace

void Driver::TapAt(Vec2 point) {
    Input().PointerDown(kFinger, point);
    Step(kHeldFrames);
    Input().PointerUp(kFinger, point);
    Step(kAnswerFrames);
}

void Driver::Tap(Arguments& arguments) {
    if (arguments.NextIsNumber()) return TapAt(ReadPoint(arguments));
    const bool onlyIfThere = arguments.Take("if");
    const bool twice = arguments.Take("twice");
    const auto name = sight::ControlName::Read(arguments);
    // Looks once and without the wait below, so a control that is still to appear is skipped.
    if (onlyIfThere && !name.Find()) return;
    std::optional<engine::ui::Survey::Pressable> control, before;
    // One that is on the move would slip from under the finger, but some pulse for ever.
    const auto atRest = [&] {
        // Compares this look with the one before, so a control needs at least two looks, less than
        // one pixel apart, to count as at rest.
        before = std::exchange(control, name.Find());
        return control && before && engine::math::Distance(control->point, before->point) < 1;
    };
    // When the patience runs out, a control that still moves is tapped where it was last seen;
    // only one that is missing fails.
    if (!RunUntil(atRest, kTapPatience) && !control) {
        throw Failure("there is no such control that can be pressed; " + sight::Summary());
    }
    // Keeps the last four paths, oldest first. Taps by point never get here.
    namedTaps.push_back(control->node->Path());
    if (namedTaps.size() > kWayInTaps) namedTaps.erase(namedTaps.begin());
    TapAt(control->point);
    if (twice) TapAt(control->point);
}

void Driver::Drag(Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments), to = ReadPoint(arguments);
    // At 60 frames a second the default 0.3 s makes 18 moves. At least one is kept, so a drag of 0
    // s still moves to its end.
    const int frames =
        std::max(engine::math::RoundToInt(arguments.NumberOr(kDragSeconds) / FrameSeconds()), 1);
    Input().PointerDown(kFinger, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input().PointerMove(kFinger, engine::math::Lerp(from, to, float(frame) / frames));
        Step();
    }
    Input().PointerUp(kFinger, to);
    Step(kAnswerFrames);
}

void Driver::Bat(Arguments& arguments) {
    Batter batter(*this, monkeyChance);
    const bool loft = arguments.Take("loft");
    if (loft || arguments.Take("stroke")) {
        const float angle = arguments.Number(), pressAtZ = arguments.NumberOr(Batter::kPerfectZ);
        if (!batter.AwaitDelivery()) throw Failure("the match is over");
        // Returns once the button has been pressed, so the ball may still be in play when the next
        // command runs.
        return batter.Play({angle, loft, pressAtZ});
    }
    const int balls = arguments.Take("all") ? std::numeric_limits<int>::max()
                                            : static_cast<int>(arguments.Number());
    batter.Bat(balls, arguments.Take("random"));
}

void Driver::PlayNets(Arguments& arguments) {
    Nets nets(*this, monkeyChance);
    const std::string action = arguments.Word();
    const int count = static_cast<int>(arguments.Number());
    if (action == "bat") {
        const int hit = nets.Bat(count);
        output << fmt::format("{{\"faced\":{},\"hit\":{}}}", count, hit) << std::endl;
    } else if (action == "bowl") {
        for (const Nets::Delivery& ball : nets.Bowl(count)) {
            Answer(json::Object{{"variation", ball.variation},
                                {"tapped", Pair(ball.tapped)},
                                {"spot", Drawn(ball.spot)},
                                {"meter", ball.meter},
                                {"bowlPad", Pair(ball.bowlPad)}});
        }
    } else if (action == "move") {
        Answer(json::Object{{"moved", count}, {"drag", Drawn(nets.MoveFielder(count))}});
    } else {
        throw Failure("nets bat, bowl or move");
    }
}

void Driver::Type(Arguments& arguments) {
    const bool code = arguments.Take("mailed-code");
    Input().Type(code ? TakeMailedCode(DataFolder() / "server") : arguments.Word());
    Step(kAnswerFrames);
}

void Driver::Key(Arguments& arguments) {
    const std::string action = arguments.Word(), key = arguments.Word();
    if (action != "down" && action != "up" && action != "press") {
        throw Failure("a key goes down, up or press");
    }
    if (action != "up") Input().KeyDown(key);
    if (action == "press") Step(kHeldFrames);
    if (action != "down") Input().KeyUp(key);
    // A press takes 3 frames down and 2 after it. `down` alone leaves the key held for later
    // commands, until an `up`.
    Step(action == "press" ? kAnswerFrames : 1);
}

void Driver::TapAtRandom(Arguments& arguments) {
    const int taps = engine::math::RoundToInt(arguments.Number());
    Monkey::Anchor anchor;
    if (arguments.Take("around"))
        anchor.landmark = sight::ControlName::Read(arguments);
    else if (arguments.Take("in"))
        anchor.place = arguments.Word();
    // Worked out before the anchor is moved into the monkey, after which its fields can't be
    // relied on.
    const bool reports = anchor.landmark || anchor.place;
    // Empties the list, so the next `monkey in` gets only the taps made after this one.
    if (anchor.place) anchor.wayIn = std::exchange(namedTaps, {});
    Monkey monkey(*this, monkeyChance, std::move(anchor));
    monkey.Tap(taps);
    if (reports) Answer(monkey.Report());
}

}  // namespace drive
