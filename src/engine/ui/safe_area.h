#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Keeps a child of the canvas on the part of the screen that no notch or rounded corner hides.
class SafeArea final : public Widget {
private:
    void OnEnable() override { Update(); }
    void Update() override;

    REFLECT(SafeArea);
};

}  // namespace engine::ui
