/*
 * Runs the toss as a chain of delayed steps, where a step schedules the next by method name.
 * ShowToss dresses the captains and starts the coin; the call of heads or tails leads through
 * ShowCoin to TossCoin, which branches to PlayerDecision or OppoDecision. Both branches end in
 * PlayerIsBatting or PlayerIsBowling, which close the scene unless the match format keeps it up.
 * The call and the result pass between steps in isHeads and tossWon, so the order matters. The
 * odds and the format lists come from toss_rules.
 */
#include "game/presentation/toss_and_intro/new_toss_scene.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/audio/menu_audio_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "game/presentation/toss_and_intro/captain_costume.h"
#include "game/presentation/toss_and_intro/toss_rules.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(NewTossScene);

namespace {

using Comment = CommentryManager::Comment;
using platform::Prefs;

// Range(0, kDraws) gives 0 to 9. The limits 5 and 4 both mean an even chance, because kEvenOdds is
// compared with "less than", kAccessoryOdds with "at most" and kAutoCallAbove with "greater than":
// 0 to 4 on one side, 5 to 9 on the other. A changed comparison needs a changed limit.
constexpr int kDraws = 10, kEvenOdds = 5, kAccessoryOdds = 4, kAutoCallAbove = 4;
// Delays in seconds, counted from the step that starts them and not from the start of the toss.
constexpr float kSecondCameraPart = 2, kHostComment = 3, kAfterChoice = 0.5f, kAfterOppoChoice = 3;
constexpr int kDay = 1;

int StoredMatchTime() {
    return Prefs::GetInt(GameData::PREFS_MATCH_TIME, kDay);
}

// Stored times 2, 4 and 7 take the star shadow; other values, the default of 1 among them, take
// the dot.
bool IsStarShadowTime(int matchTime) {
    return matchTime == 2 || matchTime == 4 || matchTime == 7;
}

}  // namespace

void NewTossScene::Start() {
    SetTossCharactersShadows();
    // The format is read once here, while the captaincy is read anew whenever
    // IsCareerMatchWithoutCaptaincy asks.
    isMyCareerMatch = matchManager->GetCurrentMatchFormat() == GameData::kFormatCareer;
}

void NewTossScene::SetTossCharactersShadows() {
    const auto shadow = Asset<Texture>::Find(
        IsStarShadowTime(StoredMatchTime()) ? "shadows/shadow_star" : "shadows/shadow_dot");
    for (const OptionalRef<Renderer>& renderer :
         {matPlayerCapShadow, matOppCapShadow, matMicShadow, matTossRefShadow}) {
        // The new material is built from the renderer's first one, so an empty list must be
        // skipped before front() is called. A missing renderer or texture leaves the shadow as it
        // was.
        if (!renderer || !shadow || renderer->materials.empty()) continue;
        renderer->SetMaterial(Retextured(renderer->materials.front(), shadow));
    }
}

std::string NewTossScene::GetCostumesDirectory(std::string_view teamType) {
    return toss_rules::CostumesDirectory(teamType);
}

std::string NewTossScene::GetCostumeType(std::string_view teamType) {
    return toss_rules::CostumeType(teamType);
}

bool NewTossScene::IsPlayingXIIntroNeeded() const {
    return toss_rules::IsPlayingXIIntroNeeded(matchManager->GetCurrentMatchFormat());
}

bool NewTossScene::IsNationalAnthemMatch() const {
    return toss_rules::IsNationalAnthemMatch(matchManager->GetCurrentMatchFormat(), playerTeamType,
                                             opponentTeamType);
}

void NewTossScene::Show(const OptionalRef<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void NewTossScene::Play(const std::string& state) {
    animation->Play(state);
}

void NewTossScene::PlayCamera(const std::string& part) {
    camAnimation->Play(part);
}

void NewTossScene::Dress(const std::vector<Ref<Renderer>>& costume, const std::string& materialName,
                         const std::string& teamType, const std::string& teamId) {
    DressCaptain(costume, materialName, GetCostumesDirectory(teamType), GetCostumeType(teamType),
                 teamId);
}

void NewTossScene::SetFace(const OptionalRef<Renderer>& head, const std::string& faceId) {
    const auto face = Asset<Material>::Find(GameData::DIR_FACES + faceId);
    // An unknown face id finds no material, and the head keeps the one it has.
    if (head && face) head->SetMaterial(face);
}

void NewTossScene::SetPlayerFaceTexture(const std::string& faceId, int /*jerseyNum*/) {
    if (playerSkinMesh && !playerCostumeRenderers.empty()) SetFace(playerSkinMesh, faceId);
}

void NewTossScene::SetOpponentFaceTexture(const std::string& faceId, int /*jerseyNum*/) {
    if (opponentSkinMesh && !opponentCostumeRenderers.empty()) SetFace(opponentSkinMesh, faceId);
}

void NewTossScene::ShowToss() {
    // The captains on the square, and the match's own screens out of the way.
    stage.End();
    // Ending the stage first lets ShowToss be called again while an earlier toss is still up.
    stage.Begin(*this, *cameraManager);
    Play(idleAnimationStr);
    // Kept in members because later steps need them: TossCoin names the winner from the teams, and
    // IsNationalAnthemMatch compares the types.
    playerTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    opponentTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
    playerTeamType = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE);
    opponentTeamType = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE);
    Dress(playerCostumeRenderers, playerCostumeMaterialName, playerTeamType, playerTeam);
    Dress(opponentCostumeRenderers, opponentCostumeMaterialName, opponentTeamType, opponentTeam);
    commentryManager->Queue({Comment::BeginToss});
    PlayCamera(camAnimationPart1Str);
    ChoosePlay();
    if (xmlManager) {
        const MatchPlayer player = xmlManager->GetPlayerTeamCaptain(),
                          opponent = xmlManager->GetOpponentTeamCaptain();
        SetPlayerFaceTexture(player.faceId, player.jerseyNum);
        SetOpponentFaceTexture(opponent.faceId, opponent.jerseyNum);
    }
    // SetAccessories only shows things and hides none, so everything must be taken off first, or a
    // second toss would add to the first one's choice. The user's team type decides for both
    // captains.
    RemoveAllAccessories();
    if (playerTeamType != "STREET" && playerTeamType != "SCHOOL" && playerTeamType != "CLUB")
        SetAccessories();
}

void NewTossScene::ChoosePlay() {
    Play(tossCoinAnimationStr);
    Invoke("ShowChoosePlayUI", choosePlayUITime);
}

bool NewTossScene::IsCareerMatchWithoutCaptaincy() const {
    return isMyCareerMatch && !matchManager->isMyCareerPlayerCaptain;
}

// A career player who is not captain gets no panel: a draw of 5 to 9 calls tails for him, 0 to 4
// heads. From there both ways run through Call.
void NewTossScene::ShowChoosePlayUI() {
    if (!IsCareerMatchWithoutCaptaincy()) return choosePlayUI->SetActive(true);
    Random().Range(0, kDraws) > kAutoCallAbove ? Tails() : Heads();
}

void NewTossScene::Call(bool heads) {
    commentryManager->Play(heads ? Comment::P_CallHeads : Comment::P_CallTails);
    isHeads = heads;
    ShowCoin();
}

void NewTossScene::ShowCoin() {
    choosePlayUI->SetActive(false);
    Play(showCoinAnimationStr);
    // With the default times the coin's result and the third camera part both fall due two seconds
    // from here.
    Invoke("TossCoin", showCoinUITime);
    PlayCamera(camAnimationPart2Str);
    tween::DelayedCall(this, kSecondCameraPart, [self = Ref(this)] {
        // The scene may be gone when the delay ends, so self is tested before use.
        if (self) self->PlayCamera(self->camAnimationPart3Str);
    });
}

void NewTossScene::TossCoin() {
    const int draw = Random().Range(0, kDraws);
    // The user's win is drawn first and the coin's face derived from it. A call of heads with a
    // draw of 8 loses, so the coin is announced as tails and the opponent is named winner.
    tossWon = toss_rules::UserWinsToss(isHeads, draw);
    commentryManager->Play(toss_rules::ShowsHeads(isHeads, tossWon) ? Comment::ResultIsHeads
                                                                    : Comment::ResultIsTails);
    const std::string& winner = tossWon ? playerTeam : opponentTeam;
    // Half a sentence, ending in a space so that the decision text, "BAT FIRST" or "BOWL FIRST",
    // can follow it directly.
    teamIdWhoWonToss = winner + " WON THE TOSS & DECIDED TO ";
    Play(tossWon ? playerWinAnimationStr : oppoWinAnimationStr);
    tossWon ? Invoke("PlayerDecision", playerDecideUITime)
            : Invoke("OppoDecision", oppoDecideUITime);
    // By default this line comes a second after the decision step, which is due after two.
    Invoke("HostTossWinComment", kHostComment);
}

void NewTossScene::HostTossWinComment() {
    commentryManager->Play(Comment::H_TossWin);
}

void NewTossScene::PlayerDecision() {
    if (!IsCareerMatchWithoutCaptaincy()) return tossWonUI->SetActive(true);
    if (Random().Range(0, kDraws) > kAutoCallAbove) {
        log::Info("Auto Called Bowl");
        Bowl();
    } else {
        log::Info("Auto Called Bat");
        Bat();
    }
}

void NewTossScene::Decide(bool bat) {
    if (MenuAudioManager::Instance) MenuAudioManager::Instance->PlayButtonClickSound();
    teamIdWhoWonTossDecision = bat ? "BAT FIRST" : "BOWL FIRST";
    // The line speaks of a toss won, so it is queued only if the user won it.
    if (tossWon)
        commentryManager->Queue({bat ? Comment::TossWonBatFirst : Comment::TossWonBowlFirst});
    tossWonUI->SetActive(false);
    // The argument is the user's own choice, so batting leads straight to PlayerIsBatting;
    // OppoDecision has to cross the two over.
    Invoke(bat ? "PlayerIsBatting" : "PlayerIsBowling", kAfterChoice);
}

// The opponent's choice fixes the user's role by contrast: a draw of 3 means the opponent bats,
// the text reads "BAT FIRST", and PlayerIsBowling follows. The longer delay leaves the panel up
// for three seconds first.
void NewTossScene::OppoDecision() {
    const bool bats = Random().Range(0, kDraws) < kEvenOdds;
    (bats ? tossLostBatUI : tossLostBowlUI)->SetActive(true);
    teamIdWhoWonTossDecision = bats ? "BAT FIRST" : "BOWL FIRST";
    commentryManager->Queue({bats ? Comment::P_TossBatFirst : Comment::P_TossBowlFirst});
    Invoke(bats ? "PlayerIsBowling" : "PlayerIsBatting", kAfterOppoChoice);
}

void NewTossScene::PlayerIsBatting() {
    // In the formats that keep the toss shown nothing is closed here, and the stage stays begun
    // until Enable(false) or another ShowToss ends it.
    if (!toss_rules::KeepsTossShown(matchManager->GetCurrentMatchFormat())) Leave();
}

void NewTossScene::PlayerIsBowling() {
    if (!toss_rules::KeepsTossShown(matchManager->GetCurrentMatchFormat())) Leave();
}

void NewTossScene::Leave() {
    // This class does not override OnDisable, so hiding the object with SetActive alone would skip
    // this End. Hide it through Enable(false) instead.
    stage.End();
    SetActive(false);
}

void NewTossScene::RemoveAllAccessories() {
    for (const OptionalRef<Node>& accessory :
         {playerCaptainHat, playerCaptainCap, playerCaptainGlasses, playerCaptainWristBand,
          oppoCaptainHat, oppoCaptainCap, oppoCaptainGlasses, oppoCaptainWristBand})
        Show(accessory, false);
}

void NewTossScene::SetAccessories() {
    const bool day = StoredMatchTime() == kDay;
    if (!day) {
        Show(playerCaptainCap, true);
        Show(oppoCaptainCap, true);
    } else {
        // By day the captains never match: a draw of 2 gives the user's captain the cap and the
        // opponent's the hat, a draw of 7 the reverse. At other times both wear caps.
        const bool playerCap = Random().Range(0, kDraws) < kEvenOdds;
        Show(playerCap ? playerCaptainCap : playerCaptainHat, true);
        Show(playerCap ? oppoCaptainHat : oppoCaptainCap, true);
    }
    // Two separate draws, so both, one or neither may succeed. Each pairs one captain's wrist band
    // with the other's glasses, and the glasses are left out unless it is day.
    if (Random().Range(0, kDraws) <= kAccessoryOdds) {
        Show(oppoCaptainWristBand, true);
        if (day) Show(playerCaptainGlasses, true);
    }
    if (Random().Range(0, kDraws) <= kAccessoryOdds) {
        Show(playerCaptainWristBand, true);
        if (day) Show(oppoCaptainGlasses, true);
    }
}

}  // namespace game
