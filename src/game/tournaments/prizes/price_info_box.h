#pragma once

#include "engine/scene/behaviour.h"
#include "game/tournaments/records/tournament.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// A line for one range of a pot's prizes. Given an empty range, it destroys itself.
class PriceInfoBox : public Behaviour {
public:
    void Enable(const PriceDistribution& range);

private:
    Ref<ui::Label> _rankText, _coinText;

    REFLECT(PriceInfoBox, _rankText, _coinText);
};

}  // namespace game
