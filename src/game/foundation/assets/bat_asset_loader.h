#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/cards/records/bat_card_data.h"

namespace game {

class AlienBatInfo;
class Bat;
class MongooseBatInfo;
class NormalBatInfo;
class SciFiBatInfo;

struct GameObjectInfo {
    std::string name;
    Ref<Node> gameObject;

    REFLECT(GameObjectInfo, name, gameObject);
};

/// Makes the bat that a bat card shows. It outlives scenes.
class BatAssetLoader : public Behaviour {
public:
    static Ref<BatAssetLoader> Instance() { return _instance; }

    /// A new bat, which the caller owns and places. Unset without properties, or for an unknown
    /// model: the batsman then keeps his own.
    Ref<Node> Load(const std::optional<BatCardProperties>& properties);
    void LoadBat() { Load(std::nullopt); }
    void LoadBat_Test() { Load(testBatData); }
    /// Names each model after its template.
    void AssignMaterialNames();

    Ref<Node> SpawnedBatObject;

private:
    void Awake() override;
    void Dress(const Bat& bat, const std::string& model, const BatCardProperties& properties) const;

    static inline Ref<BatAssetLoader> _instance;

    std::vector<GameObjectInfo> BatPrefabs;
    Ref<NormalBatInfo> normalBatInfo;
    Ref<MongooseBatInfo> mongooseBatInfo;
    Ref<AlienBatInfo> alienBatInfo;
    Ref<SciFiBatInfo> sciFiBatInfo;
    BatCardProperties testBatData;

    REFLECT(BatAssetLoader, BatPrefabs, normalBatInfo, mongooseBatInfo, alienBatInfo, sciFiBatInfo,
            testBatData, LoadBat, LoadBat_Test, AssignMaterialNames);
};

}  // namespace game
