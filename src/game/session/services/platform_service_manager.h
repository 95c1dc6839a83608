#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Starts the platform's analytics, push, link and crash services once a run. The initialisers
/// that wait for it lie on the same persistent node.
class PlatformServiceManager : public Behaviour {
public:
    static inline Ref<PlatformServiceManager> Instance;

    /// Gives the status; platform::AppServices::kAvailable means that the services can be used.
    static inline Event<int> OnCheckDendenciesComplete;

    void CheckForDependencies();

private:
    void Awake() override;
    void Start() override { CheckForDependencies(); }

    REFLECT(PlatformServiceManager);
};

}  // namespace game
