#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

/// What can be seen and pressed now, for tests and the driver. Positions are screen pixels from the
/// bottom left; texts are without tags.
struct Survey {
    struct Text {
        Ref<Node> node;
        std::string text;
        Box box;
        /// It does not fit its rectangle.
        bool overflows = false;
    };
    struct Pressable {
        Ref<Node> node;
        /// The first text on or below it.
        std::string text;
        Box box;
        /// A point at which a touch does reach it.
        Vec2 point;
    };

    /// Both in drawing order. Covered and disabled controls are left out.
    std::vector<Text> texts;
    std::vector<Pressable> controls;

    static Survey Take();
};

}  // namespace engine::ui
