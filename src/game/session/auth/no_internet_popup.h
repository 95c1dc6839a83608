#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Stays until the network is back, and then loads a scene that can start afresh.
class NoInternetPopup : public Behaviour {
public:
    /// The popup has closed with the network back.
    static inline Event<> OnInternetPromptDismiss;

    void ShowPopup();
    void Close();

private:
    Ref<Node> normalPopup;
    OptionalRef<Node> worldCupPopup;

    REFLECT(NoInternetPopup, normalPopup, worldCupPopup, Close);
};

}  // namespace game
