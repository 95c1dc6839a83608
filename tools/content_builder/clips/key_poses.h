#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content_builder/clips/controls.h"
#include "content_builder/clips/curve.h"
#include "content_builder/figures/recipe_book.h"

namespace builder {

struct ClipEvent {
    float time;
    std::string method;
    std::string argument;
};

/// The moment at which a clip meets or lets go of the ball, and with what.
struct ClipMark {
    float time;
    bone::Id bone;  ///< The bat or a hand.
};

/// A clip as it is written: sparse keys on the controls, with its events.
class KeyPoses {
public:
    /// Throws on a word that it doesn't know, naming the line.
    KeyPoses(const Recipe& clip, const RecipeBook& book);

    /// The controls at that time, before any gait.
    Controls At(float time) const;

    float length = 0;
    std::vector<ClipEvent> events;
    std::optional<ClipMark> mark;
    /// Where a stroke is meant to meet the ball.
    std::optional<glm::vec3> contact;
    /// From this time on the figure's node travels with the hips; never, when absent.
    std::optional<float> travelFrom;
    /// The ground's speed under a figure that runs on the spot; negative walks backward.
    float treadmill = 0;
    /// The gait has taken this many steps at this time.
    float stepTime = 0;
    float stepCount = 0;

private:
    void ReadKey(float time, RecipeLine& line, const RecipeBook& book);
    void ReadControl(float time, const std::string& word, RecipeLine& line);
    void HoldUnkeyedChannels();
    void LiftSteppingFeet();
    void PlaceHandleForContact();
    void CloseLoop();

    std::string name;
    std::array<Curve, kChannelCount> curves;
    std::set<float> keyTimes;
};

}  // namespace builder
