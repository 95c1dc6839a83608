/*
 * Declares a toss scene that ties its staging to its own activity: whatever disables the object
 * also ends the stage. ShowToss is the entry, the buttons go through Heads, Tails, Bat and Bowl,
 * and the timed steps come in between. Unlike the call and the result, the animators, panels,
 * state names and delays are reflected fields.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace engine {
class Animator;
class Renderer;
struct Material;
}  // namespace engine

namespace game {

class CommentryManager;
class MatchManager;

/// The toss of the oldest modes: an umpire between the captains, a call that wins half the time
/// whatever it is, and a handshake.
class TossScene : public Behaviour {
public:
    // Enable(true) merely activates the object; the toss itself starts with this call.
    void ShowToss();
    void ChoosePlay();
    void Heads() { Call(true); }
    void Tails() { Call(false); }
    void ShowCoin();
    void TossCoin();
    void Bat() { Decide(true); }
    void Bowl() { Decide(false); }
    /// Hidden, it gives the match its screens back.
    void Enable(bool enable) { SetActive(enable); }
    void SetUmpireTexture();
    static std::string GetCostumesDirectory(std::string_view teamType);
    static std::string GetCostumeType(std::string_view teamType);

    // Also false before the coin has fallen, so a loss and an unfinished toss look the same.
    bool TossWon() const { return tossWon; }

private:
    // Enable(false) only deactivates the object and relies on this override to give the screens
    // back. Without it the stage would stay begun.
    void OnDisable() override { stage.End(); }
    void Call(bool heads);
    void Decide(bool bat);
    // Started by name from ChoosePlay after choosePlayUITime.
    void ShowChoosePlayUI() { choosePlayUI->SetActive(true); }
    void Dress(const std::vector<Ref<Renderer>>& costume, const std::string& materialName,
               const std::string& teamType, const std::string& teamId);

    Ref<MatchManager> matchManager;
    Ref<CommentryManager> commentryManager;
    std::vector<Ref<Renderer>> playerCostumeRenderers, opponentCostumeRenderers;
    std::string playerCostumeMaterialName, opponentCostumeMaterialName;
    OptionalRef<Renderer> umpireRenderer;
    std::string umpireBodyMaterialName;
    // The base for the umpire's dress: SetUmpireTexture puts a retextured material made from it on
    // the renderer.
    Asset<Material> umpireCostumeMaterial;
    Ref<Animator> animation, camAnimation;
    std::string idleAnimationStr = "Idle", tossCoinAnimationStr = "TossCoin",
                showCoinAnimationStr = "ShowCoin", handShakeAnimationStr = "HandShake";
    std::string camAnimationPart1Str = "Part1", camAnimationPart2Str = "Part2",
                camAnimationPart3Str = "Part3";
    Ref<Node> choosePlayUI, tossWonUI, tossLostBatUI, tossLostBowlUI;
    // Seconds: the first runs from ChoosePlay to the panel, the second from the call to the
    // result.
    float choosePlayUITime = 2, showCoinUITime = 2;
    bool isHeads = false, tossWon = false;
    /// The match's screens are hidden while the captains have the picture.
    CutSceneStage stage;

    // ShowChoosePlayUI and TossCoin are started by name through Invoke, so a rename has to reach
    // this list and those strings too.
    REFLECT(TossScene, matchManager, commentryManager, playerCostumeRenderers,
            opponentCostumeRenderers, playerCostumeMaterialName, opponentCostumeMaterialName,
            umpireRenderer, umpireBodyMaterialName, umpireCostumeMaterial, animation, camAnimation,
            idleAnimationStr, tossCoinAnimationStr, showCoinAnimationStr, handShakeAnimationStr,
            camAnimationPart1Str, camAnimationPart2Str, camAnimationPart3Str, choosePlayUI,
            tossWonUI, tossLostBatUI, tossLostBowlUI, choosePlayUITime, showCoinUITime, ShowToss,
            Heads, Tails, Bat, Bowl, ShowChoosePlayUI, TossCoin);
};

}  // namespace game
