/*
 * Waits for what is on the screen and describes it, without sending any input. `Wait` turns its
 * words into a condition that is asked again while the game runs, and the describing commands
 * answer in JSON with y counted from the top, as scripts give it.
 */
#include "drive/driver/driver.h"
#include "drive/driver/sight.h"
#include "engine/render/screen.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"

namespace drive {
namespace {

namespace json = engine::json;
using engine::ui::Survey;

constexpr float kDefaultLimit = 30;

// The conditions own the words they captured, since they are asked long after the reading. `no`
// reads the rest by calling itself, so `wait no text Hello` waits until that text is gone.
std::function<bool()> ReadCondition(Arguments& arguments) {
    if (arguments.Take("scene")) {
        return [name = arguments.Word()] { return engine::scenes::IsLoaded(name); };
    }
    if (arguments.Take("text")) return [text = arguments.Word()] { return sight::Shows(text); };
    if (arguments.Take("node")) {
        return [path = arguments.Word()] { return bool(engine::FindNode(path)); };
    }
    if (arguments.Take("control")) {
        return [name = sight::ControlName::Read(arguments)] { return name.Find().has_value(); };
    }
    if (arguments.Take("no")) return std::not_fn(ReadCondition(arguments));
    throw Failure("wait for seconds, a scene, a text, a node or a control");
}

json::Value Describe(const Survey::Pressable& control) {
    // Rounds the corners before subtracting, so edges at 10.4 and 20.6 give x 10 and w 11. The y
    // given is the top edge, from the box's highest point.
    const glm::ivec2 low = glm::round(control.box.min), high = glm::round(control.box.max);
    return json::Object{
        {"path", control.node->Path()},           {"text", control.text}, {"x", low.x},
        {"y", engine::Screen::Height() - high.y}, {"w", high.x - low.x},  {"h", high.y - low.y}};
}

}  // namespace

void Driver::Wait(Arguments& arguments) {
    if (arguments.NextIsNumber()) return RunFor(arguments.Number());
    const std::function<bool()> condition = ReadCondition(arguments);
    const float limit = arguments.NumberOr(kDefaultLimit);
    if (!RunUntil(condition, limit)) {
        throw Failure(fmt::format("timed out after {} s; {}", limit, sight::Summary()));
    }
}

void Driver::DescribeScreen(Arguments&) {
    const Survey survey = Survey::Take();
    json::Array texts, controls, overflowing;
    for (const Survey::Text& text : survey.texts) {
        texts.emplace_back(text.text);
        if (text.overflows) overflowing.emplace_back(text.node->Path());
    }
    for (const Survey::Pressable& control : survey.controls) controls.push_back(Describe(control));
    json::Value answer = json::Object{
        {"scene", engine::scenes::Current()}, {"texts", texts}, {"controls", controls}};
    // Present only when some text overflows, so its absence means that none does.
    if (!overflowing.empty()) answer.Set("overflowing", overflowing);
    Answer(answer);
}

void Driver::DescribeControl(Arguments& arguments) {
    const std::optional<Survey::Pressable> control = sight::ControlName::Read(arguments).Find();
    if (!control) return Answer(nullptr);
    json::Value answer = Describe(*control);
    const glm::ivec2 point = glm::round(control->point);
    // `ReadPoint` turns y over the same way, so `tap` with these two numbers presses this point,
    // give or take the rounding.
    answer.Set("tapX", point.x);
    answer.Set("tapY", engine::Screen::Height() - point.y);
    Answer(answer);
}

}  // namespace drive
