/*
 * Records the calls that the engine makes on a component, so that tests can compare their order as
 * one line of text. Hooks that come each frame are noted only with everyFrame set, which keeps the
 * other lists short.
 */
#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// Writes each call that it gets into `calls`, as "node.Hook".
class Probe : public Behaviour {
public:
    // One list for all Probes, so it shows the order between nodes as well.
    static inline std::vector<std::string> calls;

    /// The calls since the last time, between blanks.
    static std::string Take();
    void Note(std::string what);
    void Ping() { Note("Ping"); }
    // Meant for InvokeRepeating: pings, then cancels its own repetition.
    void PingOnce();

    // May stay unwired, which throwsInStart relies on for its error.
    OptionalRef<Node> other;
    std::vector<Ref<Probe>> friends;
    Signal<> onFire;
    int number = 0;
    bool everyFrame = false, hidesInAwake = false, throwsInStart = false, persistent = false;

private:
    void Awake() override;
    void OnEnable() override { Note("Enable"); }
    void Start() override;
    void FixedUpdate() override { NoteFrame("Fixed"); }
    void Update() override { NoteFrame("Update"); }
    void AfterAnimation() override { NoteFrame("Posed"); }
    void LateUpdate() override { NoteFrame("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void NoteFrame(std::string what);

    REFLECT(Probe, other, friends, onFire, number, everyFrame, hidesInAwake, throwsInStart,
            persistent, Note, Ping, PingOnce);
};

}  // namespace engine
