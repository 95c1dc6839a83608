#include "engine/animation/clip_player.h"

namespace engine {

REGISTER(ClipPlayer);

void ClipPlayer::AddClip(AnimationClip clip) {
    if (IsInState(clip.name)) Stop();
    // A copy, because other players share the controller.
    auto machine = std::make_shared<StateMachine>();
    if (const StateMachine* shared = Controller().Get()) *machine = *shared;
    const auto added = std::make_shared<const AnimationClip>(std::move(clip));
    machine->Put(added->name, added);
    ExtendController(std::move(machine));
}

}  // namespace engine
