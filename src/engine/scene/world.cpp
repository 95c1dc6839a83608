/*
 * Runs frames in a fixed order and keeps the one current world that the static accessors reach.
 * Step sets the clock first, then alternates between scene code, run through the lifecycle and the
 * scheduler, and the systems, which get a phase in the order they were made. Nodes due for
 * destruction go at the end of the frame, after the last routines have run. The destructor takes
 * down scenes, then routines, then systems.
 */
#include "engine/scene/world.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_switcher.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World() : World(Options()) {}

World::World(const Options& options)
    : lifecycle(std::make_unique<Lifecycle>()),
      scheduler(std::make_unique<Scheduler>()),
      library(std::make_unique<SceneLibrary>()),
      switcher(std::make_unique<SceneSwitcher>()) {
    // When this throws, the first world stays current, because no destructor runs for an object
    // whose constructor failed.
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
    Time::now = Time::realNow = Time::fixedNow = Time::delta = Time::realDelta = 0;
    Time::frame = 0;
    Time::scale = 1;
    Time::longestFrame = Time::kLongestFrame;
    Time::start = options.startTime;
    Random() = RandomGenerator(options.seed);
}

World::~World() {
    lifecycle->SendQuit();
    // Last loaded first: the persistent managers are still there while the others say goodbye.
    const std::vector<Node*> scenes = lifecycle->Scenes();
    lifecycle->SetCurrentScene(lifecycle->Templates());
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        lifecycle->DestroyNow(**scene);
    lifecycle->DestroyNow(lifecycle->Templates());
    // Drops the routines and delayed calls before the nodes are freed, and leaves an empty
    // scheduler in their place.
    scheduler = std::make_unique<Scheduler>();
    lifecycle->FreeDestroyed();
    // Newest first, and out of the list before it is destroyed, so a dying system can still find
    // the older ones but not itself.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back().second);
        systems.pop_back();
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Step(float realSeconds) {
    ++Time::frame;
    Time::realDelta = realSeconds;
    // With longestFrame 0.25 and scale 2, a stall of 1 second moves now by 0.5 and realNow by 1.
    Time::delta = std::min(realSeconds, Time::longestFrame) * Time::scale;
    Time::realNow += Time::realDelta;
    Time::now += Time::delta;

    switcher->Run();
    lifecycle->RunStarts();
    Run(Phase::Network);
    Run(Phase::Input);
    RunFixedSteps();
    lifecycle->Run(Lifecycle::Pass::Update);
    scheduler->MakeDueCalls();
    scheduler->Resume(Scheduler::Moment::Frame);
    lifecycle->RunStarts();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    lifecycle->Run(Lifecycle::Pass::AfterAnimation);
    lifecycle->Run(Lifecycle::Pass::LateUpdate);
    lifecycle->RunStarts();
    for (const Phase phase :
         {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio, Phase::Draw})
        Run(phase);
    scheduler->Resume(Scheduler::Moment::EndOfFrame);
    lifecycle->DestroyDue();
    // The Resume calls above have returned, so no routine is on the stack, as Sweep requires.
    scheduler->Sweep();
    lifecycle->FreeDestroyed();
}

void World::RunFixedSteps() {
    // The remainder is kept for later frames: with a step of 0.02, a delta of 0.05 gives two steps
    // and leaves 0.01.
    for (unsteppedSeconds += Time::delta; unsteppedSeconds >= Time::kFixedStep;
         unsteppedSeconds -= Time::kFixedStep) {
        Time::inFixedStep = true;
        Time::fixedNow += Time::kFixedStep;
        lifecycle->Run(Lifecycle::Pass::FixedUpdate);
        Run(Phase::Physics);
        scheduler->Resume(Scheduler::Moment::FixedStep);
        Time::inFixedStep = false;
    }
}

void World::Run(Phase phase) {
    // By index: a system may bring another into being.
    for (size_t i = 0; i < systems.size(); ++i) {
        errors::Guard(systems[i].first.name(), [&] { systems[i].second->Run(phase); });
    }
}

void World::SetMinimised(bool value) {
    // Setting the value it already has sends nothing.
    if (std::exchange(minimised, value) != value) lifecycle->SendMinimised(value);
}

void World::AddScene(std::string_view xml) {
    switcher->Add("", xml::Parse(xml));
}

void World::ThrowMissingSystem(std::string_view name) {
    throw std::logic_error(fmt::format("the system {} is not installed", name));
}

System* World::FindSystem(std::type_index id) const {
    for (const auto& [type, system] : systems) {
        if (type == id) return system.get();
    }
    return nullptr;
}

System& World::AddSystem(std::type_index id, std::unique_ptr<System> system) {
    // The reference stays valid when the list grows, since the list holds pointers.
    return *systems.emplace_back(id, std::move(system)).second;
}

}  // namespace engine
