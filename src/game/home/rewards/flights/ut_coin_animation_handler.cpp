/*
 * Prepares the two flying icons at the start and sends the gain icon to the counter on request.
 * The marker localTargetTransform is put at a world position and then read in local space, so it
 * must be moved before each use.
 */
#include "game/home/rewards/flights/ut_coin_animation_handler.h"

#include "game/home/rewards/flights/ut_coin_animate_to_target.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(UtCoinAnimationHandler);

void UtCoinAnimationHandler::Start() {
    const bool isQzTournament = DataBankManager::Instance()->IsQZTournament();
    coinToAnimateAdd->ResetAnim();
    coinToAnimateAdd->SetTargetToShake(referenceTargetTransformAdd);
    coinToAnimateAdd->Init(isQzTournament);
    coinToAnimateLose->Init(isQzTournament);
    localTargetTransform->SetPosition(referenceTargetTransformAdd->Position());
    // The reset place is set first, because ResetAnim moves the icon there.
    coinToAnimateLose->SetResetPosition(localTargetTransform->LocalPosition());
    coinToAnimateLose->ResetAnim();
}

void UtCoinAnimationHandler::StartAnimation(bool add) {
    constexpr float kBelowCounter = 50;
    if (!add) return;
    // The flight ends 50 units below the counter, not on it. AnimateToTarget reads the marker's
    // local position at once.
    localTargetTransform->SetPosition(referenceTargetTransformAdd->Position() -
                                      kUp * kBelowCounter);
    coinToAnimateAdd->AnimateToTarget(localTargetTransform, true);
}

}  // namespace game
