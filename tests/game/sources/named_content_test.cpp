// The scene check finds what scene files name. These find what the code and the clips name.

#include "engine/animation/state_machine.h"
#include "engine/assets/asset.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "sources.h"

namespace engine {
namespace {

// Copies the states of each machine into one list. A name that two machines share stands in it
// twice, so callers ask for a count above 0, not for exactly 1.
std::vector<StateMachine::State> AllStates() {
    std::vector<StateMachine::State> states;
    for (const Asset<StateMachine>& machine : Asset<StateMachine>::FindAll("")) {
        states.insert(states.end(), machine->states.begin(), machine->states.end());
    }
    return states;
}

TEST(NamedContentTest, EveryResourcePathInTheCodeLeadsSomewhere) {
    // The game has neither: the dugout keeps its own kit, and nothing asks for a side's flag.
    const std::set<std::string> unasked{"costumes/", "sprites/teamtypes/"};
    const std::vector<std::string> all = resources::List("", "");
    // A path is taken from its opening quote up to the closing quote or the first brace, so
    // "Textures/Ground/{}" is checked as "Textures/Ground/".
    const auto named = SearchSources(
        "src/game", "/",
        R"("((?:Animators|Audio|Commentary|Fonts|Materials|Models|Props|Textures|UI|costumes|sprites|tips)/[^"{]*))");
    // Without a match the loop below would pass without checking anything.
    EXPECT_FALSE(named.empty());
    for (const auto& [file, start] : named) {
        // Compares beginnings, in lower case, so a folder or the fixed part of a formatted path is
        // enough.
        const auto begins = [&](const std::string& path) {
            return text::Lower(path).starts_with(text::Lower(start));
        };
        EXPECT_TRUE(unasked.contains(start) || std::ranges::any_of(all, begins))
            << file << " names " << start;
    }
}

TEST(NamedContentTest, EveryStateThatIsPlayedByNameExists) {
    const std::vector<StateMachine::State> states = AllStates();
    // The name must be the whole first argument, closed by a comma or bracket on the same line. A
    // name joined from pieces, as in Play("Run" + side), is not looked at.
    const auto named = SearchSources(
        "src/game", "(\"", R"re(\b(?:Play|PlayFrom|CrossFade|PlayAnimation)\("([^"]+)"[,)])re");
    EXPECT_FALSE(named.empty());
    for (const auto& [file, state] : named) {
        EXPECT_GT(std::ranges::count(states, state, &StateMachine::State::name), 0)
            << file << " plays " << state;
    }
}

TEST(NamedContentTest, EveryAnimationEventIsAMethodOfSomeComponent) {
    std::set<std::string_view> methods{"SetActive"};  // The node's own.
    for (const std::string_view name : registry::Names()) {
        for (const reflect::Method& method : registry::Find(name)->type().methods)
            methods.insert(method.name);
    }
    // Counted so that clips without events fail the test.
    int events = 0;
    for (const StateMachine::State& state : AllStates()) {
        for (const AnimationEvent& event : state.events) {
            ++events;
            EXPECT_TRUE(methods.contains(event.method)) << state.name << " calls " << event.method;
        }
    }
    EXPECT_GT(events, 0);
}

}  // namespace
}  // namespace engine
