/*
 * Runs a shorter toss in which the call does not affect the result. ShowToss stages and dresses
 * the captains and the umpire, then timed calls bring up the choice panel and, after the call,
 * TossCoin. A win waits for the user's Bat or Bowl, while a loss shows the opponent's choice at
 * once; both ways finish with the handshake and the third camera part. No step here hides the
 * scene afterwards, so its owner does that through Enable(false).
 */
#include "game/presentation/toss_and_intro/toss_scene.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "game/presentation/toss_and_intro/captain_costume.h"
#include "game/presentation/toss_and_intro/toss_rules.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(TossScene);

namespace {

using Comment = CommentryManager::Comment;
constexpr int kDraws = 10, kEvenOdds = 5;
constexpr int kTestFormat = 2;

}  // namespace

std::string TossScene::GetCostumesDirectory(std::string_view teamType) {
    // The true selects the older set of team types, "ODI", "TEST" and "GWK"; others give an empty
    // folder.
    return toss_rules::CostumesDirectory(teamType, true);
}

std::string TossScene::GetCostumeType(std::string_view teamType) {
    return toss_rules::CostumeType(teamType, true);
}

void TossScene::Dress(const std::vector<Ref<Renderer>>& costume, const std::string& materialName,
                      const std::string& teamType, const std::string& teamId) {
    DressCaptain(costume, materialName, GetCostumesDirectory(teamType), GetCostumeType(teamType),
                 teamId);
}

void TossScene::SetUmpireTexture() {
    // Without a renderer, a base material or the texture, the umpire keeps what he wears.
    if (!umpireRenderer || !umpireCostumeMaterial) return;
    // Format 2 picks the "test" costume, and all other formats pick "odi".
    const bool test = matchManager->GetCurrentMatchFormat() == kTestFormat;
    const auto texture = Asset<Texture>::Find(
        fmt::format("{}{}", GameData::DIR_UMPIRE_COSTUMES, test ? "test" : "odi"));
    if (texture) umpireRenderer->SetMaterial(Retextured(umpireCostumeMaterial, texture));
}

void TossScene::ShowToss() {
    // Closes the staging of an earlier toss before a new one begins.
    stage.End();
    if (CameraManager::_instance) {
        stage.Begin(*this, *CameraManager::_instance);
    } else {
        // With no camera manager there is nothing to begin the stage with, so just the node is
        // woken and the toss still runs.
        CutSceneStage::Wake(*node);
    }
    using platform::Prefs;
    animation->Play(idleAnimationStr);
    Dress(playerCostumeRenderers, playerCostumeMaterialName,
          Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE),
          Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM));
    Dress(opponentCostumeRenderers, opponentCostumeMaterialName,
          Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE),
          Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM));
    SetUmpireTexture();
    commentryManager->Queue({Comment::BeginToss});
    camAnimation->Play(camAnimationPart1Str);
    ChoosePlay();
}

void TossScene::ChoosePlay() {
    animation->Play(tossCoinAnimationStr);
    Invoke("ShowChoosePlayUI", choosePlayUITime);
}

void TossScene::Call(bool heads) {
    commentryManager->Play(heads ? Comment::P_CallHeads : Comment::P_CallTails);
    // Stored for the record: TossCoin does not read it.
    isHeads = heads;
    ShowCoin();
}

void TossScene::ShowCoin() {
    choosePlayUI->SetActive(false);
    animation->Play(showCoinAnimationStr);
    Invoke("TossCoin", showCoinUITime);
    camAnimation->Play(camAnimationPart2Str);
}

void TossScene::TossCoin() {
    // Draws of 0 to 4 win, 5 to 9 lose, after heads and tails alike.
    tossWon = Random().Range(0, kDraws) < kEvenOdds;
    // The handshake is left to Decide here, since the user still has to choose.
    if (tossWon) return tossWonUI->SetActive(true);
    // A second, separate draw settles the opponent's choice. Nothing more is asked of the user, so
    // the handshake follows at once.
    const bool bats = Random().Range(0, kDraws) < kEvenOdds;
    (bats ? tossLostBatUI : tossLostBowlUI)->SetActive(true);
    animation->Play(handShakeAnimationStr);
    camAnimation->Play(camAnimationPart3Str);
}

// The choice changes only the commentary line; batting and bowling end in the same handshake.
void TossScene::Decide(bool bat) {
    if (tossWon)
        commentryManager->Queue({bat ? Comment::TossWonBatFirst : Comment::TossWonBowlFirst});
    tossWonUI->SetActive(false);
    animation->Play(handShakeAnimationStr);
    camAnimation->Play(camAnimationPart3Str);
}

}  // namespace game
