#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

/// The coins and tokens of the single-player game, as the screens of old charge and pay them.
/// Every readout follows a change as soon as anyone calls `RefreshAll`.
class LocalBalance : public Behaviour {
public:
    void Refresh();
    static void RefreshAll() { ++version; }

private:
    void OnEnable() override { Refresh(); }
    void Update() override;

    Ref<ui::Label> coinsText, tokensText;
    static inline int version = 0;
    int shownVersion = -1;

    REFLECT(LocalBalance, coinsText, tokensText, Refresh);
};

}  // namespace game
