/*
 * Notes the state of the camera rigs, the cut-scene shot and the match's screens when a scene
 * begins, and puts them back when it ends. Begin has to run before the scene switches cameras, or
 * the scene's own view would be noted as the match's. The sun is noted apart from these, at its
 * first turn.
 */
#include "game/presentation/cutscenes/cut_scene_stage.h"

#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"

namespace game {

Wait CutSceneStage::Showing(float seconds, bool tapEnds) {
    const double end = Time::Now() + seconds;
    return Until(
        [end, tapEnds] { return Time::Now() >= end || (tapEnds && input::PointerPressed()); });
}

void CutSceneStage::Wake(Node& node) {
    for (Ref<Node> at = &node; at; at = at->Parent()) {
        if (!at->ActiveSelf()) at->SetActive(true);
    }
}

void CutSceneStage::Begin(Behaviour& scene, CameraManager& manager) {
    Wake(*scene.node);
    cameras = &manager;
    rigs.clear();
    for (const Ref<Node>& rig : manager.RigNodes()) rigs.emplace_back(rig, rig->ActiveSelf());
    fielderCameraOn = manager.fielderCamera->node->ActiveSelf();
    cutSceneShot = manager.cutSceneCamera->ShownShot();
    hiddenScreens.clear();
    for (const char* path : {"/Hud/Screen", "/BattingPad", "/Online/Display"}) {
        const Ref<Node> screen = FindNode(path);
        if (!screen) continue;
        screen->SetActive(false);
        hiddenScreens.push_back(screen);
    }
}

void CutSceneStage::TurnSun(const OptionalRef<Node>& given, Vec3 degrees) {
    if (!sun) sun = given ? Ref<Node>(given) : FindNode("Sun");
    if (!sun) return;
    // A second turn keeps the first angle noted, so RestoreSun goes back past every turn at once.
    if (!sunRotation) sunRotation = sun->Rotation();
    sun->SetRotation(math::Euler(degrees));
}

void CutSceneStage::RestoreSun() {
    if (sun && sunRotation) sun->SetRotation(*sunRotation);
    sunRotation.reset();
}

void CutSceneStage::End() {
    RestoreSun();
    // Without a Begin, or after an earlier End, there is only the sun to see to, so End may be
    // called again.
    if (!cameras) return;
    for (const Ref<Node>& screen : hiddenScreens) {
        if (screen) screen->SetActive(true);
    }
    hiddenScreens.clear();
    for (const auto& [rig, wasOn] : rigs) {
        // The fielder camera's rig is left out here because it is switched through its
        // controller's Enable just below.
        if (rig && rig != cameras->fielderCamera->node) rig->SetActive(wasOn);
    }
    if (cameras->fielderCamera->node->ActiveSelf() != fielderCameraOn)
        cameras->fielderCamera->Enable(fielderCameraOn);
    const Ref<CutSceneCamera> cutScene = cameras->cutSceneCamera;
    // Tested after the rigs are back, so the shot is replayed only on a cut-scene rig that is live
    // again and shows something else.
    if (cutScene->node->ActiveSelf() && cutSceneShot && cutScene->ShownShot() != cutSceneShot)
        cutScene->Play(*cutSceneShot);
    cameras = nullptr;
}

}  // namespace game
