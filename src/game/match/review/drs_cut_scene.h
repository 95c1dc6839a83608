#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class MatchManager;

/// Shows a side making up its mind, and then asking for a review.
class DRSCutScene : public Behaviour {
public:
    using APPEAL_CALLBACK = std::function<void()>;

    void StartScene();
    void BatsmenDRS();
    void FieldersDRS();
    /// A new appeal replaces one whose callback has not run.
    void BatsmenDRSAppeal(APPEAL_CALLBACK callback);
    void FieldersDRSAppeal(APPEAL_CALLBACK callback);
    void StopScene();
    static Vec3 GroundLocation(Vec3 point) { return {point.x, -1, point.z}; }

private:
    void AwaitReview(APPEAL_CALLBACK callback);

    Ref<MatchManager> matchManager;
    RoutineHandle review;

    REFLECT(DRSCutScene, matchManager);
};

}  // namespace game
