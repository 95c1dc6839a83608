#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Takes the entry code of a pot that needs one.
class ActivationCodePopup : public Behaviour {
public:
    enum class PopupType { GetCode, ApplyCode };

    virtual void Initialize(PopupType type) = 0;
    /// Asks whether the pot's paid code is active, and opens the pot if so.
    virtual void GetActivatedCouponCode(const std::string& potId) = 0;

    REFLECT(ActivationCodePopup);
};

}  // namespace game
