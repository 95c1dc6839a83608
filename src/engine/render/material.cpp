/*
 * Reads a material from its XML file and refuses one with more decals than `kMaxDecals`.
 */
#include "engine/render/material.h"

#include "engine/core/files.h"
#include "engine/core/xml_records.h"

namespace engine {

std::shared_ptr<Material> Material::Load(const std::string& path,
                                         const std::filesystem::path& file) {
    const xml::Element root = xml::Parse(files::Read(file).value_or(""), path + ".mat");
    auto material = std::make_shared<Material>(xml::Read<Material>(root));
    // Three decals pass and a fourth throws, so a loaded material keeps to the limit.
    if (material->decals.size() > kMaxDecals) throw xml::Error(path + " has too many decals");
    return material;
}

}  // namespace engine
