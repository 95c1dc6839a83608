/*
 * Times one undrawn world step with nodes, behaviours, tweens and animated figures all busy at
 * once. The setup builds the tree, attaches the work to it and starts the figures on one shared
 * state machine, then takes an untimed step before the loop repeats `world.Step`. A run with
 * caught errors or a first figure that isn't playing is reported as an error, since idle figures
 * would make the frame look cheap.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/core/errors.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

constexpr int kNodes = 5000, kBehaviours = 500, kTweens = 200, kFigures = 15;
constexpr int kChildrenToParent = 10;
constexpr float kFrame = 1.0f / 70;

class Drifter : public Behaviour {
    void Update() override { node->SetLocalPosition(node->LocalPosition() + kUp * Time::Delta()); }

    REFLECT(Drifter);
};
REGISTER(Drifter);

/// The budget is half a millisecond.
void BusyFrameWithoutDrawing(benchmark::State& state) {
    World world;
    std::vector<Ref<Node>> nodes{Node::Create("Root")};
    // Integer division makes the tree ten wide: nodes 1 to 9 hang from the root, 10 to 19 from
    // node 1, and 4999 from 499.
    for (int i = 1; i < kNodes; ++i)
        nodes.push_back(Node::Create("Node", nodes[i / kChildrenToParent]));
    // Counts back from the end, so nodes 4999 to 4500 drift. They are leaves, and clear of nodes
    // 2501 to 2700, which the tweens move.
    for (int i = 1; i <= kBehaviours; ++i) nodes[kNodes - i]->Add<Drifter>();
    for (int i = 1; i <= kTweens; ++i) {
        tween::LocalMove(nodes[kNodes / 2 + i], kRight, 1).Loops(-1, tween::Loop::Yoyo);
    }
    world.AddScene(fmt::format(R"(<Scene><Repeat count="{}"><Node>
        <Model file="Models/Figures/MaleFielder"/><Animator/>
    </Node></Repeat></Scene>)",
                               kFigures));
    const auto figures = FindAllByType<Animator>();
    const auto running = StateMachine::FromXml(
        R"(<Animator start="RunCycle"><Clips from="Models/Clips/General"/></Animator>)");
    for (const Ref<Animator>& figure : figures) figure->SetController(running);
    world.Step(kFrame);

    for ([[maybe_unused]] auto frame : state) world.Step(kFrame);

    if (errors::Count() > 0 || !figures.front()->IsPlaying()) {
        state.SkipWithError("the figures did not run: is the content built?");
    }
}
BENCHMARK(BusyFrameWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
