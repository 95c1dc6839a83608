/*
 * Finds materials for faces and jerseys, and puts them on a figure's parts, which are known by the
 * names of their nodes. Lookups fall back step by step to a default. `WearKit` is the whole change
 * of clothes: it sets the jersey and then derives the matching props from it.
 */
#include "game/cards/appearance/outfit.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/model.h"
#include "game/cards/appearance/team_kit.h"
#include "game/foundation/config/game_data.h"

namespace game {

// A face without a material of its own takes the team's, named by the team's id and "_D".
Asset<Material> FaceMaterial(std::string_view faceId, std::string_view teamId) {
    if (const auto face = Asset<Material>::Find(fmt::format("{}{}", GameData::DIR_FACES, faceId)))
        return face;
    return Asset<Material>::Find(fmt::format("{}{}_D", GameData::DIR_FACES, teamId));
}

// A name that is no costume is sought in the folder of the type, such as
// "Materials/Jersey/Female". A woman's unknown jersey becomes a random one from that folder, so
// repeated calls may differ; everyone else gets the male default.
Asset<Material> JerseyMaterial(std::string_view name, CharType type) {
    // A side of the team database plays in its own kit, cut as the default jersey.
    if (TeamKit::IsCostume(name)) {
        const Asset<Material> plain = Asset<Material>::Find("Materials/Jersey/Male/Default");
        if (const auto costume = Asset<Texture>::Find(name)) return Retextured(plain, costume);
        log::Error("There is no kit {}", name);
        return plain;
    }
    const std::string folder = "Materials/Jersey/" + enums::Name(type);
    if (const auto jersey = Asset<Material>::Find(fmt::format("{}/{}", folder, name)))
        return jersey;
    if (type == CharType::Female) {
        const std::vector<Asset<Material>> all = Asset<Material>::FindAll(folder);
        if (!all.empty()) return Random().Pick(all);
    }
    log::Info("Default Jersey Loaded");
    return Asset<Material>::Find("Materials/Jersey/Male/Default");
}

// Works on a copy, because the original is shared and a new texture on it would show on everything
// that uses it. The original must not be null.
Asset<Material> Retextured(const Asset<Material>& original, const Asset<Texture>& texture) {
    const auto copy = std::make_shared<Material>(*original);
    copy->texture = texture;
    return copy;
}

std::vector<Ref<Renderer>> Outfit::Parts(std::string_view name) const {
    // "Helmet" finds "Helmet_LOD0" and "Helmet_LOD1" but not "HelmetStrap". Inactive parts are
    // included, so gear that is put away is dressed as well.
    const std::string stem = fmt::format("{}_LOD", name);
    std::vector<Ref<Renderer>> parts = figure->GetAllInChildren<Renderer>(Inactive::Include);
    std::erase_if(parts,
                  [&](const Ref<Renderer>& part) { return !part->node->name.starts_with(stem); });
    return parts;
}

// Judged by the name of the model's file, not by the player's profile; a figure without a model
// counts as a man.
bool Outfit::IsWoman() const {
    const Ref<Model> model = figure->GetInChildren<Model>(Inactive::Include);
    return model && model->file.Name().starts_with(enums::Name(CharType::Female));
}

void Outfit::SetMaterial(std::string_view part, const Asset<Material>& material) const {
    for (const Ref<Renderer>& renderer : Parts(part)) renderer->SetMaterial(material);
}

void Outfit::SetTexture(std::string_view part, const Asset<Texture>& texture) const {
    // A missing texture keeps the present one, so callers may pass on a failed lookup.
    if (!texture) return;
    for (const Ref<Renderer>& renderer : Parts(part)) renderer->OwnMaterial().texture = texture;
}

void Outfit::SetProps(const std::string& folder) const {
    SetTexture("Helmet", Asset<Texture>::Find(folder + GameData::COSTUME_HELMET));
    SetTexture("Pads", Asset<Texture>::Find(folder + GameData::COSTUME_LEGPAD));
}

void Outfit::WearKit(const Asset<Material>& jersey) const {
    SetJersey(jersey);
    SetPropsOf(jersey);
}

void Outfit::SetPropsOf(const Asset<Material>& jersey) const {
    const Asset<Texture> sideProps = jersey ? TeamKit::PropsOf(jersey->texture) : nullptr;
    // Without a side's own props only helmet and pads are changed, each from its own file, and the
    // gloves stay. A side's props are one texture for all three parts.
    if (!sideProps) return SetProps(GameData::PropsFolder(jersey.Name()));
    for (const char* part : {"Helmet", "Pads", "Gloves"}) SetTexture(part, sideProps);
}

void Outfit::HoldBat(const Ref<Node>& bat) const {
    // The default bat shows only while no other is given, so null brings it back.
    figure->FindDescendant("DefaultBat")->SetActive(!bat);
    if (!bat) return;
    bat->SetParent(figure->FindDescendant("Bat"), Keep::Local);
    // Clears any offset and scale that the bat brought along, so that it sits exactly on the "Bat"
    // node.
    bat->SetLocalPose({}, {});
    bat->SetLocalScale(Vec3(1));
}

}  // namespace game
