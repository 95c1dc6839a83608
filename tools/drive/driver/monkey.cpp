#include "drive/driver/monkey.h"

#include <fmt/ranges.h>

#include "drive/driver/driver.h"
#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "engine/input/input_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"

namespace drive {
namespace {

/// Seconds; the short pauses land taps in the middle of what the last one began.
constexpr std::array kPauses{0.0f, 0.05f, 0.3f, 0.3f, 0.6f, 1.0f};
/// In a scene that has had most of its taps it slows down, or matches would take nearly all.
constexpr float kBoredSlowness = 6;
constexpr float kLongestBlankSeconds = 120, kLookSeconds = 0.2f;
/// Enough for a few of the longest matches in a row.
constexpr int kMostTapsAway = 3000;
/// Of the controls drawn, it takes the one that it has tapped least. Half the time it draws only
/// one, or it would shun a close button that it needs often.
constexpr std::array kDraws{1, 3};
constexpr std::size_t kTrailLength = 12;

const std::vector<std::string> kTypings{
    "7", "123456", "-1", "Ann", "ann@example.com", "<b>{}%s", "é漢 '\"", std::string(80, '9')};

}  // namespace

Monkey::Monkey(Driver& game, engine::RandomGenerator& chance,
               std::optional<sight::ControlName> landmark)
    : game(game), chance(chance), landmark(std::move(landmark)) {}

void Monkey::Tap(int times) {
    for (int tap = 1; tap <= times; ++tap) {
        try {
            Press(Choose(AwaitControls()));
            game.RunFor(Pause(tap));
            if (engine::World::Current().QuitRequested()) game.Relaunch();
            CheckWayBack();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("at tap {}: {}; {}; the last taps:\n  {}", tap,
                                      failure.what(), sight::Summary(), fmt::join(trail, "\n  ")));
        }
    }
}

engine::json::Value Monkey::Report() const {
    return engine::json::Object{{"controls", static_cast<int>(tapsByControl.size())},
                                {"mostTapsAway", mostTapsAway},
                                {"tapsByScene", engine::json::ToValue(tapsByScene)}};
}

std::vector<Monkey::Control> Monkey::AwaitControls() {
    for (float waited = 0; waited < kLongestBlankSeconds; waited += kLookSeconds) {
        std::vector<Control> controls = engine::ui::Survey::Take().controls;
        if (!controls.empty()) return controls;
        game.RunFor(kLookSeconds);
    }
    throw Failure("no way out: nothing can be pressed");
}

const Monkey::Control& Monkey::Choose(const std::vector<Control>& controls) {
    const auto tapsOn = [this](const Control* control) {
        const auto found = tapsByControl.find(control->node->Path());
        return found == tapsByControl.end() ? 0 : found->second;
    };
    std::vector<const Control*> drawn(chance.Pick(kDraws));
    for (const Control*& control : drawn)
        control = &controls[chance.Range(0, static_cast<int>(controls.size()))];
    return *std::ranges::min(drawn, {}, tapsOn);
}

void Monkey::Press(const Control& control) {
    const std::string path = control.node->Path();
    ++tapsByControl[path];
    ++tapsByScene[std::string(engine::scenes::Current())];
    trail.push_back(path);
    if (trail.size() > kTrailLength) trail.pop_front();

    const bool takesText = static_cast<bool>(control.node->Get<engine::ui::TextField>());
    game.TapAt(control.point);
    if (takesText) engine::World::Get<engine::input::InputSystem>().Type(chance.Pick(kTypings));
}

float Monkey::Pause(int tapsSoFar) {
    const bool isBored = 2 * tapsByScene[std::string(engine::scenes::Current())] > tapsSoFar;
    return chance.Pick(kPauses) * (isBored ? kBoredSlowness : 1);
}

void Monkey::CheckWayBack() {
    if (!landmark) return;
    tapsAway = landmark->Find() ? 0 : tapsAway + 1;
    mostTapsAway = std::max(mostTapsAway, tapsAway);
    if (tapsAway > kMostTapsAway) throw Failure("no way out: nothing leads to " + landmark->name);
}

}  // namespace drive
