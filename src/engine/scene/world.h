#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/node.h"

namespace engine {

class Lifecycle;
class Scheduler;
class SceneLibrary;
class SceneSwitcher;

/// Where in a frame the engine's systems run. In full, a frame is: scene loads, starts, Network,
/// Input, fixed steps (`FixedUpdate`, Physics), `Update`, delayed calls and routines, Tweens,
/// Animation, `AfterAnimation`, `LateUpdate`, Cameras, Effects, Layout, Audio, Draw, routines that
/// wait for the end of the frame, and destruction.
enum class Phase {
    Network,
    Input,
    Physics,
    Tweens,
    Animation,
    Cameras,
    Effects,
    Layout,
    Audio,
    Draw
};

/// A part of the engine with state of its own and work in each frame.
class System {
public:
    virtual ~System() = default;
    /// Called for every phase; Physics once for each fixed step.
    virtual void Run(Phase phase) = 0;
};

/// Owns the scenes, the systems and the clock. There is one at a time.
class World {
public:
    struct Options {
        uint64_t seed = 1;
        DateTime startTime = DateTime::SystemNow();
    };

    World();
    explicit World(const Options& options);
    /// Tells everyone that the application quits, then destroys the nodes, then the systems.
    ~World();

    /// Throws when there is none.
    static World& Current();
    static bool Exists();

    /// Runs one frame. Scaled time takes at most a third of a second of it, so that a stall does
    /// not throw the match forward.
    void Step(float realSeconds);

    /// The system of that type, made at first use. Systems run in the order they were made.
    template <class T>
    static T& Get() {
        World& world = Current();
        if (System* system = world.FindSystem(typeid(T))) return static_cast<T&>(*system);
        if constexpr (std::is_default_constructible_v<T>) {
            return world.Install<T>();
        } else {
            ThrowMissingSystem(TypeName<T>());
        }
    }
    /// Null when it has not been made.
    template <class T>
    static T* Find() {
        return Exists() ? static_cast<T*>(Current().FindSystem(typeid(T))) : nullptr;
    }
    /// Makes a system that needs arguments.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        return static_cast<T&>(
            AddSystem(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void SetMinimised(bool value);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Adds the nodes of a `<Scene>` text to the current scene and wakes them. Its problems are
    /// reported as caught errors.
    void AddScene(std::string_view xml);

    // For the scene code itself.
    Lifecycle& GetLifecycle() { return *lifecycle; }
    Scheduler& GetScheduler() { return *scheduler; }
    SceneLibrary& GetLibrary() { return *library; }
    SceneSwitcher& GetSwitcher() { return *switcher; }

private:
    [[noreturn]] static void ThrowMissingSystem(std::string_view name);
    System* FindSystem(std::type_index id) const;
    System& AddSystem(std::type_index id, std::unique_ptr<System> system);
    void Run(Phase phase);
    void RunFixedSteps();

    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SceneLibrary> library;
    std::unique_ptr<SceneSwitcher> switcher;
    double unsteppedSeconds = 0;
    bool minimised = false, quitRequested = false;
};

}  // namespace engine
