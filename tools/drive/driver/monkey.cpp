/*
 * Drives a game with random taps and learns, from what each tap led to, how to stay in an anchored
 * place and how to return to it. Every turn of `Tap` surveys the controls, names the place from
 * them, settles what the last tap did, then chooses, presses and waits. Settling must come before
 * choosing and pressing, because it reads the end of `trail` as the tap that led here. The counts,
 * exits and ways back are kept by node path, so they outlast the controls of a single survey.
 */
#include "drive/driver/monkey.h"

#include <fmt/ranges.h>

#include <limits>
#include <set>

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
/// In a place that has had most of its taps it slows down, or matches would take nearly all.
constexpr float kBoredSlowness = 6;
constexpr float kLongestBlankSeconds = 120, kLookSeconds = 0.2f;
/// Enough for a few of the longest matches in a row.
constexpr int kMostTapsAway = 3000;
/// Of the controls drawn, it takes the one that it has tapped least. Half the time it draws only
/// one, or it would shun a close button that it needs often.
constexpr std::array kDraws{1, 3};
constexpr std::size_t kTrailLength = 12;
/// In its place, how often it may take a control that has led out of it before.
constexpr float kLeaving = 0.02f;

const std::vector<std::string> kTypings{
    "7", "123456", "-1", "Ann", "ann@example.com", "<b>{}%s", "é漢 '\"", std::string(80, '9')};

/// The scene, and the pages of it that hold something that can be pressed now.
std::string PlaceOf(const std::vector<engine::ui::Survey::Pressable>& controls) {
    constexpr std::string_view kPages = "Pages/";
    std::set<std::string> pages;
    for (const engine::ui::Survey::Pressable& control : controls) {
        const std::string path = control.node->Path();
        const std::size_t at = path.find(kPages);
        // The slash test wants a node named exactly "Pages": "Menu/Pages/Shop/Buy" yields "Shop",
        // while "MyPages/Shop" is passed over.
        if (at == std::string::npos || (at > 0 && path[at - 1] != '/')) continue;
        const std::size_t start = at + kPages.size();
        // Without a further slash the count is still huge, and `substr` cuts it to the end of the
        // path.
        pages.insert(path.substr(start, path.find('/', start) - start));
    }
    std::string place(engine::scenes::Current());
    // The set has sorted the pages and dropped repeats, so the same open pages give the same name
    // in whatever order the controls came.
    for (const std::string& page : pages) place += "/" + page;
    return place;
}

}  // namespace

Monkey::Monkey(Driver& game, engine::RandomGenerator& chance, Anchor anchor)
    : game(game), chance(chance), anchor(std::move(anchor)) {
    const int steps = static_cast<int>(this->anchor.wayIn.size());
    // Seeds the ways back as if they had been learned: of three controls the first gets 3, the
    // last 1. A path listed twice keeps its later, smaller number.
    for (int step = 0; step < steps; ++step) tapsBackFrom[this->anchor.wayIn[step]] = steps - step;
}

void Monkey::Tap(int times) {
    for (int tap = 1; tap <= times; ++tap) {
        try {
            const std::vector<Control> controls = AwaitControls();
            const std::string place = PlaceOf(controls);
            // `wasIn` is set just before a press, and the press adds to `trail`, so there is a
            // last tap to blame here.
            if (wasIn && !IsIn(place)) exits.insert(trail.back());
            CheckWayBack(place, tap);
            const Control& control = Choose(controls, place);
            wasIn = IsIn(place);
            if (anchor.place && !wasIn) tapsOutside.emplace_back(control.node->Path(), tap);
            Press(control, place);
            game.RunFor(Pause(tap, place));
            if (engine::World::Current().QuitRequested()) game.Relaunch();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("at tap {}: {}; {}; the last taps:\n  {}", tap,
                                      failure.what(), sight::Summary(), fmt::join(trail, "\n  ")));
        }
    }
}

bool Monkey::IsIn(std::string_view place) const {
    // A prefix alone is not enough: with the anchor "Menu", "Menu/Shop" is in but "Menu2" is not.
    return anchor.place && place.starts_with(*anchor.place) &&
           (place.size() == anchor.place->size() || place[anchor.place->size()] == '/');
}

engine::json::Value Monkey::Report() const {
    return engine::json::Object{{"controls", static_cast<int>(tapsByControl.size())},
                                {"mostTapsAway", mostTapsAway},
                                {"tapsByPlace", engine::json::ToValue(tapsByPlace)}};
}

std::vector<Monkey::Control> Monkey::AwaitControls() {
    for (float waited = 0; waited < kLongestBlankSeconds; waited += kLookSeconds) {
        std::vector<Control> controls = engine::ui::Survey::Take().controls;
        if (!controls.empty()) return controls;
        game.RunFor(kLookSeconds);
    }
    // The list returned is never empty, which `Choose` relies on when it takes the smallest or the
    // first.
    throw Failure("no way out: nothing can be pressed");
}

const Monkey::Control& Monkey::Choose(const std::vector<Control>& controls,
                                      const std::string& place) {
    const auto tapsBack = [this](const Control& control) {
        const auto found = tapsBackFrom.find(control.node->Path());
        // The largest int stands for a control with no known way back. If even the nearest has it,
        // the choice falls through to the random draw.
        return found == tapsBackFrom.end() ? std::numeric_limits<int>::max() : found->second;
    };
    if (anchor.place && !IsIn(place) && chance.Range(0, 2) == 0) {
        const auto nearest = std::ranges::min_element(controls, {}, tapsBack);
        if (tapsBack(*nearest) != std::numeric_limits<int>::max()) return *nearest;
    }
    std::vector<const Control*> choices;
    const bool staysIn = anchor.place && IsIn(place) && chance.Range(0.0f, 1.0f) > kLeaving;
    for (const Control& control : controls) {
        if (!staysIn || !exits.contains(control.node->Path())) choices.push_back(&control);
    }
    // When each control on the screen is a known exit, the filter leaves nothing, and a pick needs
    // at least one entry.
    if (choices.empty()) choices.push_back(&controls.front());
    const auto tapsOn = [this](const Control* control) {
        const auto found = tapsByControl.find(control->node->Path());
        return found == tapsByControl.end() ? 0 : found->second;
    };
    std::vector<const Control*> drawn(chance.Pick(kDraws));
    // The same control can be drawn twice. Of draws tapped 4, 0 and 2 times the second wins, and
    // the result points into `controls`, which the caller must keep alive.
    for (const Control*& control : drawn) control = chance.Pick(choices);
    return *std::ranges::min(drawn, {}, tapsOn);
}

void Monkey::Press(const Control& control, const std::string& place) {
    const std::string path = control.node->Path();
    ++tapsByControl[path];
    ++tapsByPlace[place];
    // Recorded before the tap, so that a failure during the tap lists it among the last ones.
    trail.push_back(path);
    if (trail.size() > kTrailLength) trail.pop_front();

    // Asked before the tap, which runs the game and may do away with the node.
    const bool takesText = static_cast<bool>(control.node->Get<engine::ui::TextField>());
    game.TapAt(control.point);
    if (takesText) engine::World::Get<engine::input::InputSystem>().Type(chance.Pick(kTypings));
}

float Monkey::Pause(int tapsSoFar, const std::string& place) {
    // `Press` has already counted the current tap. With 6 of 10 taps here, 12 > 10 and the pause
    // is six times as long; with 5 it is not.
    const bool isBored = 2 * tapsByPlace[place] > tapsSoFar;
    return chance.Pick(kPauses) * (isBored ? kBoredSlowness : 1);
}

void Monkey::CheckWayBack(const std::string& place, int tap) {
    if (!anchor.landmark && !anchor.place) return;
    const bool isBack = anchor.place ? IsIn(place) : anchor.landmark->Find().has_value();
    if (isBack) {
        // The last tap on each control counts.
        for (const auto& [path, at] : tapsOutside) tapsBackFrom[path] = tap - at;
        tapsOutside.clear();
    }
    // Counts checks in a row that found no way back; one success starts it again from 0.
    tapsAway = isBack ? 0 : tapsAway + 1;
    mostTapsAway = std::max(mostTapsAway, tapsAway);
    if (tapsAway <= kMostTapsAway) return;
    throw Failure("no way out: nothing leads to " +
                  (anchor.place ? *anchor.place : anchor.landmark->name));
}

}  // namespace drive
