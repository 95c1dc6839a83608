#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Sets the ground for day or night, by the match time of the session's pot.
class SceneLightModeSetup : public Behaviour {
public:
    /// A renderer whose material depends on the time of day.
    struct MeshData {
        std::string label;
        OptionalRef<Renderer> mash;
        Asset<Material> mat;

        void Apply() const;

        REFLECT(MeshData, label, mash, mat);
    };

    struct EnviourmentData {
        Asset<Texture> tex_Lightmode_Ball, tex_Lightmode_Shadow;
        Color color_LightMode_Shadow;
        bool doWeNeedHDRMode = false;
        std::vector<MeshData> _meshDatas;
        std::vector<Ref<Node>> goNeedToActive, goNeedToDeActive;
        Asset<Material> mat_Skybox;

        REFLECT(EnviourmentData, tex_Lightmode_Ball, tex_Lightmode_Shadow, color_LightMode_Shadow,
                doWeNeedHDRMode, _meshDatas, goNeedToActive, goNeedToDeActive, mat_Skybox);
    };

    /// Keeps the scene's value when there is no pot.
    bool isDayMode = true;

    void Setup_Lightmode();
    /// Applies `isDayMode` as it stands.
    void Test_Lightng();

private:
    void Awake() override { Setup_Lightmode(); }
    const EnviourmentData& Mode() const { return isDayMode ? data_DayMode : data_NightMode; }
    void ApplyLight() const;
    void Set_BallTexture() const;
    void Set_ShadowTexture() const;

    EnviourmentData data_DayMode, data_NightMode;
    Asset<Material> BallMaterialAssetReference, ShadowMaterialAssetReference;

    REFLECT(SceneLightModeSetup, isDayMode, data_DayMode, data_NightMode,
            BallMaterialAssetReference, ShadowMaterialAssetReference, Test_Lightng);
};

}  // namespace game
