/*
 * Builds the resource paths of a side's pictures. Costume and Props both start from FolderOf and
 * differ only in the file name they add, while PropsOf goes the other way, from a loaded costume
 * to its neighbour in the same folder.
 */
#include "game/cards/appearance/team_kit.h"

#include "engine/render/texture.h"
#include "game/foundation/config/game_data.h"

namespace game {

std::optional<std::string> TeamKit::FolderOf(std::string_view teamType, std::string_view teamId) {
    using enum GameData::TeamType;
    const GameData::TeamType* type = GameData::TeamTypes.Find(teamType);
    // An empty team id would otherwise give a path that names no side.
    if (!type || teamId.empty()) return std::nullopt;
    const char* folder = nullptr;
    switch (*type) {
        case ODI: folder = GameData::DIR_ODI; break;
        case Test: folder = GameData::DIR_TEST; break;
        case MPL: folder = GameData::DIR_MPL; break;
        case CSL: folder = GameData::DIR_CSL; break;
        case ICL: folder = GameData::DIR_ICL; break;
        case SBL: folder = GameData::DIR_SBL; break;
        case GWK: folder = GameData::DIR_GWK; break;
        case HPL: folder = GameData::DIR_HPL; break;
        default: return std::nullopt;
    }
    // For ODI and "BAN" this is "costumes/odi/BAN/".
    return fmt::format("{}{}{}/", kFolder, folder, teamId);
}

std::optional<std::string> TeamKit::Costume(std::string_view teamType, std::string_view teamId) {
    const std::optional<std::string> folder = FolderOf(teamType, teamId);
    return folder ? std::optional(*folder + GameData::COSTUME) : std::nullopt;
}

std::optional<std::string> TeamKit::Props(std::string_view teamType, std::string_view teamId) {
    const std::optional<std::string> folder = FolderOf(teamType, teamId);
    return folder ? std::optional(*folder + GameData::COSTUME_BATSMAN_KEEPER_PROPS) : std::nullopt;
}

Asset<Texture> TeamKit::PropsOf(const Asset<Texture>& costume) {
    // The prefix holds a slash, so the rfind below always finds one.
    if (!costume || !IsCostume(costume.Path())) return nullptr;
    const std::string path = costume.Path();
    // The cut keeps the last slash: "costumes/odi/BAN/gencostume_rh" becomes "costumes/odi/BAN/"
    // before the name is added.
    return Asset<Texture>::Find(path.substr(0, path.rfind('/') + 1) +
                                GameData::COSTUME_BATSMAN_KEEPER_PROPS);
}

}  // namespace game
