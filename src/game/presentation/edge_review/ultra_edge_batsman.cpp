#include "game/presentation/edge_review/ultra_edge_batsman.h"

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/batting/batsman/batsman.h"
#include "game/cards/appearance/jersey_naming_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/utility.h"

namespace game {
namespace {

using Print = UltraEdgeBatsman::Costume::Print;

/// The league types, each with a kit folder named after its code.
constexpr std::string_view kLeagues[] = {"GWK", "MPL", "CSL", "ICL", "SBL", "HPL"};

/// A texture that is missing leaves the kit as it is.
void Retexture(const std::vector<Ref<Renderer>>& renderers, std::string_view materialName,
               const std::string& path) {
    const auto texture = Asset<Texture>::Find(path);
    if (!texture) return;
    for (const Ref<Renderer>& renderer : renderers) {
        if (Material* material = Utility::GetMaterial(*renderer, materialName))
            material->texture = texture;
    }
}

}  // namespace

REGISTER(UltraEdgeBatsman);

std::optional<UltraEdgeBatsman::Costume> UltraEdgeBatsman::CostumeOf(std::string_view teamType,
                                                                     bool isLeftHand) {
    const std::string handed = isLeftHand ? GameData::COSTUME_L : GameData::COSTUME_R;
    if (teamType == "ODI" || teamType == "U19" || teamType == "TEAMA")
        return Costume{"odi/", handed, Print::Normal};
    if (std::ranges::find(kLeagues, teamType) != std::end(kLeagues))
        return Costume{text::Lower(teamType) + "/", handed, Print::Normal};
    if (teamType == "STREET" || teamType == "STATE" || teamType == "CLUB")
        return Costume{text::Lower(teamType) + "/", GameData::COSTUME_R, Print::Normal};
    if (teamType == "SCHOOL") return Costume{"school/", GameData::COSTUME_R, Print::Hidden};
    // Our own code for a test side is "TEST"; the older product wrote "Test".
    if (teamType == "TEST" || teamType == "Test")
        return Costume{"test/", GameData::COSTUME_R, Print::Unchanged};
    return std::nullopt;
}

bool UltraEdgeBatsman::IsLeftHanded(const MatchPlayer& player) {
    return player.battingStyle == "LEFT" || player.battingStyle == "Left";
}

void UltraEdgeBatsman::SetPlayer(const MatchPlayer& player) {
    IsLeftHand = IsLeftHanded(player);
    node->SetLocalScale({IsLeftHand ? -1 : 1, 1, 1});
    SetCostume(player.teamType, player.teamId);
    SetFaceTexture(player);
    SetNameAndJerseyNum(player);
}

void UltraEdgeBatsman::SetCostume(std::string_view teamType, std::string_view teamId) {
    const std::optional<Costume> costume = CostumeOf(teamType, IsLeftHand);
    if (!costume) return;
    const std::string base =
        fmt::format("{}{}{}/", GameData::DIR_COSTUMES, costume->folder, teamId);
    Retexture(costumeRenderers, costumeMaterialName, base + costume->texture);
    Retexture(propsRenderers, propsMaterialName, base + GameData::COSTUME_BATSMAN_KEEPER_PROPS);
    switch (costume->print) {
        case Print::Normal:
            // The figure is mirrored for a left-hander, so his print is mirrored back.
            IsLeftHand ? SetLeftHandedJTextsScale() : SetDefaultJTextsScale();
            break;
        case Print::Hidden: HideJerseyNameAndNumber(); break;
        case Print::Unchanged: break;
    }
}

void UltraEdgeBatsman::SetFaceTexture(const MatchPlayer& player) {
    if (!skinMesh || costumeRenderers.empty() || skinMesh->materials.empty()) return;
    auto face = Asset<Material>::Find(GameData::DIR_FACES + player.faceId);
    if (!face)
        face = Asset<Material>::Find(fmt::format("{}{}_D", GameData::DIR_FACES, player.teamId));
    if (face) skinMesh->SetMaterial(face);
}

void UltraEdgeBatsman::SetNameAndJerseyNum(const MatchPlayer& player) {
    const Ref<JerseyNamingManager> printer = FindByType<JerseyNamingManager>(Inactive::Include);
    if (!JerseyName || !printer || !JerseyName->node->ActiveSelf()) return;
    // A side without a colour of its own prints in white.
    const Color* colour = GameData::JerseyTextColors.Find(player.teamId);
    printer->Print(*JerseyName, text::Upper(player.jerseyName), std::to_string(player.jerseyNum),
                   isPrintMirrored, colour ? *colour : kWhite);
}

void UltraEdgeBatsman::HideJerseyNameAndNumber() {
    if (JerseyName) JerseyName->node->SetActive(false);
}

void UltraEdgeBatsman::SetProps(const Batsman& striker) {
    if (!bat || bat->materials.empty()) return;
    if (const Asset<Texture> texture = striker.GetCurrentBatTexture())
        bat->OwnMaterial(0).texture = texture;
}

void UltraEdgeBatsman::SetBallTexture(const Asset<Texture>& texture) {
    if (ballObject && !ballObject->materials.empty() && texture)
        ballObject->OwnMaterial(0).texture = texture;
}

}  // namespace game
