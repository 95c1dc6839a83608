#pragma once

#include "drive/driver/arguments.h"
#include "engine/ui/survey.h"

/// What a player would see on the screen now. Case never matters in a text.
namespace drive::sight {

/// A control as a script names it: by its text, in quotes, or by the end of its path.
struct ControlName {
    std::string name;
    bool byText = false;

    static ControlName Read(Arguments& arguments);
    /// The topmost that can be pressed. A path may also name a node above the control.
    std::optional<engine::ui::Survey::Pressable> Find() const;
};

/// Whether any text contains this one.
bool Shows(std::string_view text);
/// The scene and its texts, to tell in a failure.
std::string Summary();

}  // namespace drive::sight
