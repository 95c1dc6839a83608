/*
 * Turns the properties of a bat card into a new bat that wears the card's materials. Load settles
 * the model name, instantiates the prefab of that name and hands its Bat to Dress, which asks the
 * catalogue for that model and paints what it gets onto the meshes. A model that has no branch in
 * Dress keeps its prefab's look. AssignMaterialNames refreshes the names that Load compares with.
 */
#include "game/foundation/assets/bat_asset_loader.h"

#include "engine/render/renderer.h"
#include "game/batting/bat.h"
#include "game/foundation/assets/bat_catalogues.h"
#include "game/foundation/util/show_log.h"

namespace game {
namespace {

// Positions in a mesh's material list. The grip is the second material on the normal, Alien and
// Sci-Fi bats, but the first on the Mongoose.
constexpr int kHeadSlot = 0, kGripSlot = 1, kMongooseGripSlot = 0;

/// The dual crypto bat looks like the coin of its stronger player.
std::string ModelName(const BatCardProperties& properties) {
    if (properties.bat != "CRYPTO_BAE") return properties.bat;
    // A tie goes to the second name: powers 80 and 75 give CRYPTO_BTC, 80 and 80 give CRYPTO_ETH.
    return properties.player_1_bat_power > properties.player_2_bat_power ? "CRYPTO_BTC"
                                                                         : "CRYPTO_ETH";
}

/// False if the mesh has no such slot. Without a material it keeps the model's own.
bool Paint(Renderer& mesh, int slot, const Asset<Material>& material) {
    if (slot >= std::ssize(mesh.materials)) return false;
    if (material) mesh.SetMaterial(material, slot);
    return true;
}

void PaintAll(const std::vector<Ref<Renderer>>& meshes, int slot, const Asset<Material>& material) {
    for (const Ref<Renderer>& mesh : meshes) {
        // Logged for a mesh without the slot. An unset material passes quietly, as Paint returns
        // true for it.
        if (!Paint(*mesh, slot, material)) log::Error("No Material Found");
    }
}

void Complain(std::string_view message) {
    ShowLog::Log(message, 15, LogColor::Red);
}

}  // namespace

REGISTER(BatAssetLoader);

void BatAssetLoader::Awake() {
    BecomePersistentInstance(_instance, this);
}

Ref<Node> BatAssetLoader::Load(const std::optional<BatCardProperties>& properties) {
    // Cleared first, so that an early return does not leave the previous bat in this public field.
    SpawnedBatObject = nullptr;
    if (!properties) return nullptr;
    const std::string model = ModelName(*properties);
    for (const GameObjectInfo& prefab : BatPrefabs) {
        if (prefab.name == model) SpawnedBatObject = Instantiate(prefab.gameObject);
    }
    if (!SpawnedBatObject) return nullptr;
    if (const Ref<Bat> bat = SpawnedBatObject->Get<Bat>()) Dress(*bat, model, *properties);
    return SpawnedBatObject;
}

void BatAssetLoader::Dress(const Bat& bat, const std::string& model,
                           const BatCardProperties& properties) const {
    const std::string& grip = properties.player_1_grip_color;
    // Calling front() on an empty vector is undefined, hence the test. The Alien and Sci-Fi
    // branches paint this one mesh, the others every grip mesh.
    const Ref<Renderer> firstGrip = bat.gripMeshes.empty() ? nullptr : bat.gripMeshes.front();
    if (model == "Normal") {
        PaintAll(bat.HeadMeshes, kHeadSlot,
                 normalBatInfo->GetHeadMaterial(properties.player_1_sign));
        PaintAll(bat.gripMeshes, kGripSlot, normalBatInfo->GetGripMaterial(grip));
    } else if (model == "Mongoose") {
        PaintAll(bat.gripMeshes, kMongooseGripSlot, mongooseBatInfo->GetGripMaterial(grip));
    } else if (model == "Alien") {
        if (!firstGrip) return Complain("Please assign Material to Alien Bat!!!");
        Paint(*firstGrip, kGripSlot, alienBatInfo->GetGripMaterial(grip));
    } else if (model == "Sci-Fi" && firstGrip) {
        if (firstGrip->materials.empty())
            return Complain("Please assign Material to Sci-Fi prefab!!!");
        // An unset material is reported here, where the other branches just keep the model's own.
        const Asset<Material> material = sciFiBatInfo->GetGripMaterial(grip);
        if (!material) return Complain("didn't find the material Sci-fi" + grip);
        Paint(*firstGrip, kGripSlot, material);
    }
}

void BatAssetLoader::AssignMaterialNames() {
    for (GameObjectInfo& prefab : BatPrefabs) prefab.name = prefab.gameObject->name;
}

}  // namespace game
