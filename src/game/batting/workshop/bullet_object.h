#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A pooled projectile, which goes back when it hits something or has flown for long enough.
class BulletObject : public Behaviour {
public:
    void PoolBullet();

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
    void OnTriggerEnter(Collider&) override { PoolBullet(); }

    REFLECT(BulletObject, PoolBullet);
};

}  // namespace game
