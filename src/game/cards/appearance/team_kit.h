#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace game {

/// The kits of the team database's sides: a costume picture for each side of a team type that has
/// kits, in the jersey's layout, and a picture of its colours for helmet, pads and gloves. A
/// player's `jersey` may name a costume instead of a jersey of the cards: `JerseyMaterial` then
/// dresses him in it.
class TeamKit {
public:
    static constexpr std::string_view kFolder = "costumes/";

    /// "costumes/odi/BAN/gencostume_rh"; none for a team type without kits.
    static std::optional<std::string> Costume(std::string_view teamType, std::string_view teamId);
    /// The picture for helmet, pads and gloves of that side; none without kits.
    static std::optional<std::string> Props(std::string_view teamType, std::string_view teamId);
    /// The jersey names a costume of a side.
    static bool IsCostume(std::string_view jersey) { return jersey.starts_with(kFolder); }
    /// The picture for helmet, pads and gloves that goes with a costume's picture, or unset.
    static Asset<Texture> PropsOf(const Asset<Texture>& costume);

private:
    static std::optional<std::string> FolderOf(std::string_view teamType, std::string_view teamId);
};

}  // namespace game
