/*
 * Settles day or night from the pot's match time on waking, then applies that mode's data to the
 * scene, the ball and the shadow. The steps all read their data through Mode(), so the flag must
 * be set before the first of them.
 */
#include "game/presentation/stadium/scene_light_mode_setup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/environment.h"
#include "engine/scene/node.h"
#include "game/foundation/util/show_log.h"
#include "game/presentation/stadium/session_pot.h"

namespace game {

namespace {

constexpr auto kMissingMaterial = "null matrial at ball texture changes";

}  // namespace

REGISTER(SceneLightModeSetup);

void SceneLightModeSetup::MeshData::Apply() const {
    // A missing renderer or material is logged and skipped, so the other meshes of the mode still
    // get theirs.
    if (mash && mat) {
        mash->SetMaterial(mat);
    } else {
        log::Info("Null refrence here bro, at mesh object :{}", label);
    }
}

void SceneLightModeSetup::Setup_Lightmode() {
    if (const std::optional<Tournament> pot = SessionPot()) {
        // Looks for "day" anywhere in the text, whatever its case: "Day" and "DAY/NIGHT" both give
        // day mode, while "Night" or an empty time gives night.
        isDayMode = text::Lower(pot->match_time).find("day") != std::string::npos;
    }
    Test_Lightng();
}

void SceneLightModeSetup::Test_Lightng() {
    ApplyLight();
    Set_BallTexture();
    Set_ShadowTexture();
}

void SceneLightModeSetup::ApplyLight() const {
    const EnviourmentData& mode = Mode();
    ShowLog::Log("Changing the HDR mode for the light mode", LogColor::Yellow);
    Environment::highDynamicRange = mode.doWeNeedHDRMode;
    // Showing comes before hiding, so a node listed in both ends up hidden.
    for (const Ref<Node>& shown : mode.goNeedToActive) shown->SetActive(true);
    for (const Ref<Node>& hidden : mode.goNeedToDeActive) hidden->SetActive(false);
    // Each mode may bring an environment of its own, so the sky comes after the switch.
    if (const Ref<Environment> environment = node->GetInChildren<Environment>()) {
        environment->sky = mode.mat_Skybox;
    }
    for (const MeshData& mesh : mode._meshDatas) mesh.Apply();
}

void SceneLightModeSetup::Set_BallTexture() const {
    Material* ball = BallMaterialAssetReference.Get();
    // Leaves only this step undone; the shadow is still set afterwards.
    if (!ball) return log::Error(kMissingMaterial);
    ball->texture = Mode().tex_Lightmode_Ball;
}

void SceneLightModeSetup::Set_ShadowTexture() const {
    Material* shadow = ShadowMaterialAssetReference.Get();
    if (!shadow) return log::Error(kMissingMaterial);
    shadow->texture = Mode().tex_Lightmode_Shadow;
    // The tint belongs to the mode as much as the texture does, so the two change together.
    shadow->color = Mode().color_LightMode_Shadow;
}

}  // namespace game
