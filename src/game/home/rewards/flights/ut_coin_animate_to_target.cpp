/*
 * Flies a single icon along a path to a counter, then shakes the counter and plays a sound.
 * AnimateToTarget resets whatever was running, adds the target to the path and starts the routine
 * Fly, which awaits its tweens one after another.
 */
#include "game/home/rewards/flights/ut_coin_animate_to_target.h"

#include "engine/ui/image.h"
#include "engine/ui/sparks.h"
#include "game/foundation/util/find.h"
#include "game/presentation/audio/sound_manager.h"

namespace game {

REGISTER(UTCoinAnimateToTarget);

void UTCoinAnimateToTarget::Init(bool isQzTournament) {
    icon->SetSprite(isQzTournament ? _coins : _tournamentPoints);
}

void UTCoinAnimateToTarget::ResetAnim() {
    // Routine and tweens stop before the values are set, or they would go on writing over them.
    StopAllRoutines();
    tween::Kill(icon);
    tween::Kill(icon->node);
    icon->SetAlpha(0);
    icon->node->SetLocalPosition(resetPosition);
    icon->node->SetLocalScale(Vec3(0));
    trail_PS->Stop();
}

void UTCoinAnimateToTarget::AnimateToTarget(const Ref<Node>& target, bool showParticle) {
    ResetAnim();
    // A target already on the path is not added again, so repeated flights to one place don't
    // lengthen it.
    if (!Holds(pathPoints, target->LocalPosition())) pathPoints.push_back(target->LocalPosition());
    _lootBoxImage->SetActive(true);
    trail_PS->SetActive(showParticle);
    if (showParticle) {
        trail_PS->node->SetLocalScale(Vec3(trail_local_scale));
        trail_PS->Play();
    }
    StartRoutine(Fly());
}

// With the default times it takes 0.25 + 0.25 + 1 + 0.25 s, and another 0.25 s if there is a
// counter to shake.
Routine UTCoinAnimateToTarget::Fly() {
    co_await tween::Scale(icon, toScale, image_fadeIn_Time);
    co_await tween::Fade(icon, 1, image_fadeIn_Time);
    std::vector<Vec3> path;
    // Turned into world positions only now, so the path follows a parent that has moved since the
    // points were stored.
    for (const Vec3& point : pathPoints)
        path.push_back(icon->node->Parent()->TransformPoint(point));
    co_await tween::Path(icon, path, image_move_Time, pathType);
    co_await tween::Scale(icon, 0.0f, image_fadeIn_Time);
    if (targetToShake)
        co_await tween::ShakePosition(Ref<Node>(targetToShake), image_fadeIn_Time, strength,
                                      vibration);
    if (SoundManager::instance) SoundManager::instance->PlayCoinsAdd_UT();
    HideLootBoxImage();
}

void UTCoinAnimateToTarget::HideLootBoxImage() {
    constexpr float kLingerSeconds = 1.25f;
    tween::DelayedCall(this, kLingerSeconds, [this] { _lootBoxImage->SetActive(false); });
}

}  // namespace game
