/*
 * Dresses the figures of the career screen. A career's record is taken apart to find its team's
 * kit texture, and the career's stage and face version pick the face material. Both are looked up
 * by a path built here; a miss is logged and leaves the figure's look as it was.
 */
#include "game/legacy/career/select_career_ui_handler.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"

namespace game {

REGISTER(SelectCareerUIHandler);

namespace {

/// The kit folder of a team type: the test side's, a league's, or else "odi/", which also
/// dresses the street, school, club and state sides.
std::pair<std::string, std::string> KitFolderOf(GameData::TeamType type) {
    using enum GameData::TeamType;
    switch (type) {
        case Test: return {GameData::DIR_TEST, GameData::COSTUME};
        case MPL: return {GameData::DIR_MPL, GameData::COSTUME_R};
        case CSL: return {GameData::DIR_CSL, GameData::COSTUME_R};
        case ICL: return {GameData::DIR_ICL, GameData::COSTUME_R};
        case SBL: return {GameData::DIR_SBL, GameData::COSTUME_R};
        case GWK: return {GameData::DIR_GWK, GameData::COSTUME_R};
        case HPL: return {GameData::DIR_HPL, GameData::COSTUME_R};
        default: return {GameData::DIR_ODI, GameData::COSTUME_R};
    }
}

}  // namespace

std::string SelectCareerUIHandler::StageLetter(int stage) {
    // Each bound belongs to the lower letter: up to 5 is A, 6 to 10 B, 11 to 13 C, and 14 or more
    // D.
    if (stage < 6) return "A";
    if (stage <= 10) return "B";
    if (stage <= 13) return "C";
    return "D";
}

std::optional<std::string> SelectCareerUIHandler::CostumePath(std::string_view miscData) {
    const std::vector<std::string> fields = text::Split(miscData, ";");
    // The sixth field holds season, team and position; a semicolon inside the player's name would
    // shift it.
    if (fields.size() < 6) return std::nullopt;
    const std::vector<std::string> elements = text::Split(fields[5], ":");
    if (elements.size() < 2) return std::nullopt;
    // Counted from the end, so a colon inside the season does no harm: "S1:ODI-7:Opener" and
    // "S:1:ODI-7:Opener" both give "ODI-7".
    const std::string& team = elements[elements.size() - 2];
    // The first dash divides type from ID, so an ID may hold a dash but a type may not.
    const size_t dash = team.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const GameData::TeamType* type = GameData::TeamTypes.Find(team.substr(0, dash));
    if (!type) return std::nullopt;
    const auto [folder, file] = KitFolderOf(*type);
    // No slash is put between folder and ID, so the folder has to bring its own. "ODI-7" leads to
    // 7 within the ODI folder.
    return fmt::format("{}{}{}/{}", GameData::DIR_COSTUMES, folder, team.substr(dash + 1), file);
}

void SelectCareerUIHandler::SetFaceID(int careerVal, const std::string& miscData) {
    // An index without a figure throws here, and the figure is turned on even if its kit is then
    // not found.
    const Ref<Node>& model = myCareerFaceID.at(careerVal);
    model->SetActive(true);
    const std::optional<std::string> path = CostumePath(miscData);
    if (!path) return log::Error("The career record \"{}\" names no team", miscData);
    const Asset<Texture> costume = Asset<Texture>::Find(*path);
    if (!costume) return log::Error("There is no kit {}", *path);
    Outfit(model).SetTexture("Costume", costume);
}

void SelectCareerUIHandler::SetStageFace(int careerVal, int MyCurStage, int faceVersion) {
    // Stage 7 with face version 2 asks for "MyFace2_B".
    const std::string path =
        fmt::format("{}MyFace{}_{}", GameData::DIR_FACES, faceVersion, StageLetter(MyCurStage));
    const Asset<Material> face = Asset<Material>::Find(path);
    if (!face) return log::Error("There is no face {}", path);
    const Ref<Node>& model = myCareerFaceID.at(careerVal);
    Outfit(model).SetMaterial("Skin", face);
    // The head sits below the figure's head holder, beside the hair.
    const Ref<Node> holder = model->FindDescendant("HeadHolder");
    // A figure without a holder still has its new skin, and that is no error.
    if (!holder) return;
    // Inactive parts are included, so a head that is switched on later already wears the right
    // face.
    for (const Ref<Renderer>& part : holder->GetAllInChildren<Renderer>(Inactive::Include)) {
        const std::string& name = part->node->name;
        // Chosen by the start of the name, so that the hair under the same holder keeps its own
        // material.
        if (name.starts_with("Face") || name.starts_with("Head")) part->SetMaterial(face);
    }
}

}  // namespace game
