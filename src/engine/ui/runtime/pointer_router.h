#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/ui/pointer.h"

namespace engine::ui {

/// The nearest node, from `element` up, that has a running `PressHandler`.
Ref<Node> PressTarget(Ref<Node> element);

/// Turns the movements of fingers and the mouse into presses, clicks and drags.
class PointerRouter {
public:
    /// `downTime` is on the clock of `Time::RealNow`; unset, it is now.
    void Down(int id, Vec2 position, std::optional<double> downTime = std::nullopt);
    void Move(int id, Vec2 position);
    /// Without a position the touch is withdrawn, and is no click.
    void Up(int id, std::optional<Vec2> position);

    bool IsHeld(const Node& node) const;
    bool IsHovered(const Node& node) const { return hovered.Get() == &node; }

private:
    struct Track {
        Pointer pointer;
        /// Unset once a drag elsewhere has taken the touch over.
        Ref<Node> pressTarget;
        std::vector<Ref<PressHandler>> pressHandlers;
        std::vector<Ref<DragHandler>> dragHandlers;
    };

    static void TryToBeginDrag(Track& track);

    /// Shared, since a handler may end the touch that it is being told of.
    std::map<int, std::shared_ptr<Track>> tracks;
    Ref<Node> hovered;
};

}  // namespace engine::ui
