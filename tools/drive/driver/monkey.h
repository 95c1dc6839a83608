#pragma once

#include <deque>
#include <map>

#include "drive/driver/sight.h"
#include "engine/core/json.h"
#include "engine/core/random.h"

namespace drive {

class Driver;

/// Taps at random, with a liking for what it has not tried, and notices when it is shut in.
class Monkey {
public:
    /// The `landmark` is a control that it must keep finding its way back to.
    Monkey(Driver& game, engine::RandomGenerator& chance,
           std::optional<sight::ControlName> landmark);

    /// Throws `Failure`, naming the last taps, at a caught error or a screen without a way out.
    void Tap(int times);

    /// Where it has been.
    engine::json::Value Report() const;

private:
    using Control = engine::ui::Survey::Pressable;

    std::vector<Control> AwaitControls();
    const Control& Choose(const std::vector<Control>& controls);
    void Press(const Control& control);
    float Pause(int tapsSoFar);
    void CheckWayBack();

    Driver& game;
    engine::RandomGenerator& chance;
    std::optional<sight::ControlName> landmark;
    std::map<std::string, int> tapsByControl, tapsByScene;
    std::deque<std::string> trail;
    int tapsAway = 0, mostTapsAway = 0;
};

}  // namespace drive
