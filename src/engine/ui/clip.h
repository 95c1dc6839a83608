#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Nothing on or below its node is drawn or touched outside its rectangle.
class Clip final : public Widget {
public:
    /// Negative values leave room outside, for shadows.
    Insets padding;

    void Affect(Appearance& appearance) const override;

    REFLECT(Clip, padding);
};

}  // namespace engine::ui
