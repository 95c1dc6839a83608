/*
 * Implements the shared list of calls and the flags by which a scene makes a Probe hide, persist
 * or throw.
 */
#include "probe.h"

#include "engine/core/text.h"

namespace engine {

REGISTER(Probe);

std::string Probe::Take() {
    return text::Join(std::exchange(calls, {}), " ");
}

void Probe::Note(std::string what) {
    calls.push_back(node->name + "." + what);
}

void Probe::NoteFrame(std::string what) {
    if (everyFrame) Note(std::move(what));
}

void Probe::PingOnce() {
    Ping();
    CancelInvoke("PingOnce");
}

void Probe::Awake() {
    Note("Awake");
    if (hidesInAwake) SetActive(false);
    if (persistent) KeepAcrossScenes(this);
}

void Probe::Start() {
    Note("Start");
    // Throws while `other` is unset; a wired one is switched off instead.
    if (throwsInStart) other->SetActive(false);
}

}  // namespace engine
