/*
 * Finds materials by name in the lists that a kind of bat holds, and can rewrite those names from
 * the materials themselves. The classes differ only in the lists that they pass to the two
 * helpers, Search and NameEntries.
 */
#include "game/foundation/assets/bat_catalogues.h"

#include "engine/core/text.h"

namespace game {
namespace {

using Catalogue = std::vector<MaterialInfo>;

// Lists are tried in the order given and the first match wins. They come as pointers because an
// initializer_list of vectors would copy them.
Asset<Material> Search(std::initializer_list<const Catalogue*> catalogues, std::string_view name) {
    for (const Catalogue* catalogue : catalogues) {
        for (const MaterialInfo& entry : *catalogue) {
            // An empty name finds nothing, not even an entry that has not been named yet.
            if (!name.empty() && text::EqualsIgnoringCase(entry.name, name)) return entry.material;
        }
    }
    return nullptr;
}

void NameEntries(std::initializer_list<Catalogue*> catalogues) {
    for (Catalogue* catalogue : catalogues) {
        for (MaterialInfo& entry : *catalogue) entry.name = entry.material.Name();
    }
}

}  // namespace

REGISTER(NormalBatInfo);
REGISTER(MongooseBatInfo);
REGISTER(AlienBatInfo);
REGISTER(SciFiBatInfo);

Asset<Material> NormalBatInfo::GetGripMaterial(std::string_view name) const {
    // A name that stands in two lists gives the colour grip first.
    return Search(
        {&gripInfo.Mat_ColorGrip, &gripInfo.Mat_DoubleStripGrip, &gripInfo.Mat_ImmortalGrip,
         &gripInfo.Mat_PatternGrip, &gripInfo.Mat_TripleStripGrip},
        name);
}

Asset<Material> NormalBatInfo::GetHeadMaterial(std::string_view name) const {
    return Search({&headInfo.Mat_BatHead}, name);
}

void NormalBatInfo::AssignMaterialNames() {
    NameEntries({&gripInfo.Mat_ColorGrip, &gripInfo.Mat_DoubleStripGrip, &gripInfo.Mat_ImmortalGrip,
                 &gripInfo.Mat_PatternGrip, &gripInfo.Mat_TripleStripGrip, &headInfo.Mat_BatHead});
}

Asset<Material> SpecialBatInfo::GetGripMaterial(std::string_view name) const {
    return Search({&gripInfo.Mat_ImmortalGrip, &gripInfo.Mat_NormalGrip}, name);
}

void SpecialBatInfo::AssignMaterialNames() {
    NameEntries({&gripInfo.Mat_ImmortalGrip, &gripInfo.Mat_NormalGrip});
}

}  // namespace game
