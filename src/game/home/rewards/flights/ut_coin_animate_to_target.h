#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Sparks;
}  // namespace ui
}  // namespace engine

namespace game {

/// One icon that grows, travels along a path to a counter, and shakes it.
class UTCoinAnimateToTarget : public Behaviour {
public:
    void Init(bool isQzTournament);
    /// `target` must share the icon's parent.
    void AnimateToTarget(const Ref<Node>& target, bool showParticle);
    void ResetAnim();
    void SetResetPosition(Vec3 position) { resetPosition = position; }
    void SetTargetToShake(Ref<Node> target) { targetToShake = target; }
    void HideLootBoxImage();

    const std::vector<Vec3>& PathPoints() const { return pathPoints; }

private:
    Routine Fly();

    Ref<ui::Image> icon;
    Asset<Sprite> _coins, _tournamentPoints;
    Ref<ui::Sparks> trail_PS;
    float trail_local_scale = 1;
    Ref<Node> _lootBoxImage;
    OptionalRef<Node> targetToShake;
    /// In the space of the icon's parent. Each new target is added to them for good.
    std::vector<Vec3> pathPoints;
    tween::PathShape pathType = tween::PathShape::Smooth;
    float image_fadeIn_Time = 0.25f, image_move_Time = 1;
    Vec3 strength{20, 20, 0}, toScale{1}, resetPosition;
    int vibration = 8;

    REFLECT(UTCoinAnimateToTarget, icon, _coins, _tournamentPoints, trail_PS, trail_local_scale,
            _lootBoxImage, targetToShake, pathPoints, pathType, image_fadeIn_Time, image_move_Time,
            strength, toScale, resetPosition, vibration, ResetAnim, HideLootBoxImage);
};

}  // namespace game
