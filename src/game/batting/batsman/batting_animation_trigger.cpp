/*
 * Hands each clip event, with the clip's name, to whichever of batsman and listener is set, and
 * the result page's event to the World Cup UI.
 */
#include "game/batting/batsman/batting_animation_trigger.h"

#include "game/batting/batsman/batsman.h"
#include "game/offline_modes/world_cup/world_cup_in_game_ui_manager.h"

namespace game {

REGISTER(BattingAnimationTrigger);

void BattingAnimationTrigger::AnimationClipFrame(std::string animationName) {
    if (batsman) batsman->BattingAnimationTrigger(animationName);
    if (listener) listener->BattingAnimationTrigger(animationName);
}

void BattingAnimationTrigger::CallResultPage() {
    WorldCupInGameUIManager::instance->OnResultPageDelay();
}

}  // namespace game
