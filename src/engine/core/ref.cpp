/*
 * Each object takes a slot and remembers the slot's counter. Death raises the counter and frees
 * the slot for reuse, so an old reference no longer matches, even when a new object has moved in.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// One counter to a slot, raised when the slot's object dies.
struct Slots {
    std::vector<uint32_t> generations, free;
};

Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

uint32_t* Object::generations = nullptr;

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing may move the vector, so the cached pointer is taken afresh.
        generations = slots.generations.data();
    }
    slot = slots.free.back();
    slots.free.pop_back();
    generation = generations[slot];
}

Object::~Object() {
    MarkDead();
}

void Object::MarkDead() {
    // The destructor also comes here after an early `MarkDead`; a second pass would free the slot
    // twice.
    if (!IsAlive()) return;
    ++generations[slot];
    TheSlots().free.push_back(slot);
}

void ThrowDeadReference(std::string_view typeName, bool wasSet) {
    throw std::runtime_error(
        fmt::format("used {} reference to a {}", wasSet ? "a dead" : "an unset", typeName));
}

}  // namespace engine
