#pragma once

#include <deque>
#include <map>
#include <set>

#include "drive/driver/sight.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace drive {

class Driver;

/// Taps at random, with a liking for what it has not tried, and notices when it is shut in.
class Monkey {
public:
    /// What it must keep finding its way back to: a control, or a place that it also heads back to
    /// by the taps that have led there before. A place is a scene and the pages open in it, as
    /// `Report` names them; a scene stands for all its pages.
    struct Anchor {
        std::optional<sight::ControlName> landmark;
        std::optional<std::string> place;
        /// The controls whose taps, in this order, last led into the place.
        std::vector<std::string> wayIn;
    };

    Monkey(Driver& game, engine::RandomGenerator& chance, Anchor anchor);

    /// Throws `Failure`, naming the last taps, at a caught error or a screen without a way out.
    void Tap(int times);

    /// Where it has been.
    engine::json::Value Report() const;

private:
    using Control = engine::ui::Survey::Pressable;

    std::vector<Control> AwaitControls();
    /// Away from its place, half the time it takes the control that has led back in the fewest
    /// taps; in it, it mostly passes over the controls that have led out.
    const Control& Choose(const std::vector<Control>& controls, const std::string& place);
    void Press(const Control& control, const std::string& place);
    float Pause(int tapsSoFar, const std::string& place);
    /// That place, or one of its pages.
    bool IsIn(std::string_view place) const;
    void CheckWayBack(const std::string& place, int tap);

    Driver& game;
    engine::RandomGenerator& chance;
    Anchor anchor;
    std::map<std::string, int> tapsByControl, tapsByPlace;
    /// For each control, how many taps it took from its last tap to be back in the place.
    std::map<std::string, int> tapsBackFrom;
    /// The taps since the monkey left the place, and when they were.
    std::vector<std::pair<std::string, int>> tapsOutside;
    std::set<std::string> exits;
    bool wasIn = false;
    std::deque<std::string> trail;
    int tapsAway = 0, mostTapsAway = 0;
};

}  // namespace drive
