#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

// The grips and signatures that each kind of bat can wear. Names are found whatever their case,
// and an unknown one gives an unset material.
namespace game {

struct MaterialInfo {
    std::string name;
    Asset<Material> material;

    REFLECT(MaterialInfo, name, material);
};

struct NormalGripInfo {
    std::vector<MaterialInfo> Mat_ColorGrip, Mat_DoubleStripGrip, Mat_ImmortalGrip, Mat_PatternGrip,
        Mat_TripleStripGrip;

    REFLECT(NormalGripInfo, Mat_ColorGrip, Mat_DoubleStripGrip, Mat_ImmortalGrip, Mat_PatternGrip,
            Mat_TripleStripGrip);
};

struct NormalBatHeadInfo {
    std::vector<MaterialInfo> Mat_BatHead;

    REFLECT(NormalBatHeadInfo, Mat_BatHead);
};

struct SpecialGripInfo {
    std::vector<MaterialInfo> Mat_NormalGrip, Mat_ImmortalGrip;

    REFLECT(SpecialGripInfo, Mat_NormalGrip, Mat_ImmortalGrip);
};

class NormalBatInfo : public Behaviour {
public:
    Asset<Material> GetGripMaterial(std::string_view name) const;
    Asset<Material> GetHeadMaterial(std::string_view name) const;
    /// Names each entry after its material.
    void AssignMaterialNames();

private:
    NormalGripInfo gripInfo;
    NormalBatHeadInfo headInfo;

    REFLECT(NormalBatInfo, gripInfo, headInfo, AssignMaterialNames);
};

/// A kind of bat that has grips only.
class SpecialBatInfo : public Behaviour {
public:
    Asset<Material> GetGripMaterial(std::string_view name) const;
    void AssignMaterialNames();

private:
    SpecialGripInfo gripInfo;

    REFLECT(SpecialBatInfo, gripInfo, AssignMaterialNames);
};

class MongooseBatInfo : public SpecialBatInfo {
    REFLECT_DERIVED(MongooseBatInfo, SpecialBatInfo);
};

class AlienBatInfo : public SpecialBatInfo {
    REFLECT_DERIVED(AlienBatInfo, SpecialBatInfo);
};

class SciFiBatInfo : public SpecialBatInfo {
    REFLECT_DERIVED(SciFiBatInfo, SpecialBatInfo);
};

}  // namespace game
