/*
 * Declares a toss scene whose public methods are both the buttons' targets and the steps that the
 * scene schedules for itself. ShowToss is the entry, and Heads, Tails, Bat and Bowl feed the two
 * private methods Call and Decide, whether a button or the automatic choice calls them. The result
 * can be read afterwards through the const accessors. The scene objects, state names and delays
 * are reflected fields, while the running state of the toss is private and not reflected.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace game {

class CameraManager;
class CommentryManager;
class MatchManager;
class XMLGamePlayers;

/// The toss of the older modes: the two captains in the middle, the user's call of heads or tails,
/// the coin, and the winner's choice to bat or to bowl. Nothing in a match starts it.
class NewTossScene : public Behaviour {
public:
    // Restarts the whole sequence: it stages the scene, reads the selected teams from the
    // preferences, dresses the captains and goes on to ChoosePlay.
    void ShowToss();
    void ChoosePlay();
    void ShowChoosePlayUI();
    void Heads() { Call(true); }
    void Tails() { Call(false); }
    void ShowCoin();
    // Reads the call stored by Heads or Tails, so it must come after one of them.
    void TossCoin();
    void HostTossWinComment();
    void PlayerDecision();
    void OppoDecision();
    void Bat() { Decide(true); }
    void Bowl() { Decide(false); }
    // The two closing steps are named for the user's role in the first innings, not for who won
    // the toss.
    void PlayerIsBatting();
    void PlayerIsBowling();
    /// Hidden, it gives the match its screens back.
    void Enable(bool enable) { enable ? SetActive(true) : Leave(); }
    bool IsPlayingXIIntroNeeded() const;
    // Uses the team types that ShowToss loads. Before the first toss they are empty and the answer
    // is false.
    bool IsNationalAnthemMatch() const;
    static std::string GetCostumesDirectory(std::string_view teamType);
    static std::string GetCostumeType(std::string_view teamType);
    // The jersey number is ignored. The face is set only if the captain has both a skin mesh and
    // at least one costume renderer.
    void SetPlayerFaceTexture(const std::string& faceId, int jerseyNum);
    void SetOpponentFaceTexture(const std::string& faceId, int jerseyNum);
    void RemoveAllAccessories();
    void SetAccessories();
    void SetTossCharactersShadows();

    // False before the coin has fallen as well as after a loss, so it can't tell whether the toss
    // is done.
    bool TossWon() const { return tossWon; }
    bool IsHeads() const { return isHeads; }
    // Not a team id but the start of a sentence, the team followed by " WON THE TOSS & DECIDED TO
    // ". Decision() supplies the rest.
    const std::string& WhoWonTheToss() const { return teamIdWhoWonToss; }
    const std::string& Decision() const { return teamIdWhoWonTossDecision; }

private:
    void Start() override;
    void Call(bool heads);
    void Decide(bool bat);
    void Dress(const std::vector<Ref<Renderer>>& costume, const std::string& materialName,
               const std::string& teamType, const std::string& teamId);
    void SetFace(const OptionalRef<Renderer>& head, const std::string& faceId);
    void Show(const OptionalRef<Node>& node, bool shown);
    void Play(const std::string& state);
    void PlayCamera(const std::string& part);
    // True only for a career match in which the user's player does not lead the side; then the
    // call and the choice are drawn for him.
    bool IsCareerMatchWithoutCaptaincy() const;
    /// The toss is over: the match has its screens back.
    void Leave();

    // The Ref members are used without a test and have to be set, whereas the OptionalRef ones are
    // tested first and may be left empty.
    Ref<MatchManager> matchManager;
    Ref<CameraManager> cameraManager;
    Ref<CommentryManager> commentryManager;
    OptionalRef<XMLGamePlayers> xmlManager;
    std::vector<Ref<Renderer>> playerSkinRenderers, playerCostumeRenderers, opponentSkinRenderers,
        opponentCostumeRenderers;
    std::string playerSkinMaterialName, playerCostumeMaterialName, opponentSkinMaterialName,
        opponentCostumeMaterialName;
    OptionalRef<Renderer> playerSkinMesh, opponentSkinMesh;
    OptionalRef<Node> playerCaptainHat, playerCaptainCap, playerCaptainGlasses,
        playerCaptainWristBand, oppoCaptainHat, oppoCaptainCap, oppoCaptainGlasses,
        oppoCaptainWristBand;
    Ref<Animator> animation, camAnimation;
    // State names handed to the animators as they are, so they have to match the states of the
    // assigned animation.
    std::string idleAnimationStr = "Idle", tossCoinAnimationStr = "TossCoin",
                showCoinAnimationStr = "ShowCoin", playerWinAnimationStr = "PlayerWins",
                oppoWinAnimationStr = "OpponentWins";
    std::string camAnimationPart1Str = "Part1", camAnimationPart2Str = "Part2",
                camAnimationPart3Str = "Part3", camAnimationPart4Str = "Part4";
    Ref<Node> choosePlayUI, tossWonUI, tossLostBatUI, tossLostBowlUI;
    /// Seconds.
    float choosePlayUITime = 2, showCoinUITime = 2, playerDecideUITime = 2, oppoDecideUITime = 2;
    OptionalRef<Renderer> matPlayerCapShadow, matOppCapShadow, matMicShadow, matTossRefShadow;

    // isHeads holds the user's call, not the face that the coin shows; that face is derived from
    // the call and tossWon.
    bool isHeads = false, tossWon = false, isMyCareerMatch = false;
    std::string playerTeam, opponentTeam, playerTeamType, opponentTeamType;
    std::string teamIdWhoWonToss, teamIdWhoWonTossDecision;
    // Begun in ShowToss and ended in Leave, so the two have to stay paired.
    CutSceneStage stage;

    // The methods that Invoke starts by name are all listed here. Renaming one means changing this
    // list and the string at the Invoke call.
    REFLECT(NewTossScene, matchManager, cameraManager, commentryManager, xmlManager,
            playerSkinRenderers, playerCostumeRenderers, opponentSkinRenderers,
            opponentCostumeRenderers, playerSkinMaterialName, playerCostumeMaterialName,
            opponentSkinMaterialName, opponentCostumeMaterialName, playerSkinMesh, opponentSkinMesh,
            playerCaptainHat, playerCaptainCap, playerCaptainGlasses, playerCaptainWristBand,
            oppoCaptainHat, oppoCaptainCap, oppoCaptainGlasses, oppoCaptainWristBand, animation,
            camAnimation, idleAnimationStr, tossCoinAnimationStr, showCoinAnimationStr,
            playerWinAnimationStr, oppoWinAnimationStr, camAnimationPart1Str, camAnimationPart2Str,
            camAnimationPart3Str, camAnimationPart4Str, choosePlayUI, tossWonUI, tossLostBatUI,
            tossLostBowlUI, choosePlayUITime, showCoinUITime, playerDecideUITime, oppoDecideUITime,
            matPlayerCapShadow, matOppCapShadow, matMicShadow, matTossRefShadow, ShowToss, Heads,
            Tails, Bat, Bowl, ShowChoosePlayUI, TossCoin, HostTossWinComment, PlayerDecision,
            OppoDecision, PlayerIsBatting, PlayerIsBowling);
};

}  // namespace game
