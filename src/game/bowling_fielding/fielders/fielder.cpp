/*
 * Keeps a fielder's home place, recent states and jersey, and brings him from one ball to the
 * next. Ready clears the flags of the last ball and sends him to his stance or home, BallPlayed
 * then picks his state by role, and Reset stops his catching routines and stands him up. Awake and
 * TakePosition set the home that Ready goes back to. Dressing him from a profile also dresses the
 * rest of the side, through the shared managers.
 */
#include "game/bowling_fielding/fielders/fielder.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/jerseys.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/ground.h"
#include "game/bowling_fielding/keeper/catch_animations_xml.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/outfit.h"
#include "game/cards/appearance/premium_assets_data.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/stumps/stump_controller.h"
#include "game/offline_modes/world_cup/cricket_player.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/presentation/cameras/close_ups/fielder_body_camera.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

constexpr std::string_view kFemaleJerseys = "Materials/Jersey/Female";
constexpr float kCasualStandFade = 2;

/// The other ten wear it too.
void DressTeamMates(const Asset<Material>& jersey) {
    FieldingManager::_instance->SetJerseyForFielders(jersey);
    FieldingManager::_instance->OppoBowlerMat = jersey;
    // Wear puts the material on the keeper alone, so this does not lead back into dressing the
    // whole side.
    MatchManager::Instance->fielderController->keeper->Wear(jersey);
}

}  // namespace

REGISTER(Fielder);

void Fielder::Awake() {
    initPosition = node->Position();
    initRotation = node->Rotation();
    if (!fielderStunts.empty()) LoadStuntAnimationsXML();
}

void Fielder::LoadStuntAnimationsXML() {
    for (const auto& row : FielderStuntAnimationsXML.Load()) {
        // No break on a match, because several stunts may share one animation and each needs the
        // time. A stunt without a row keeps the time it had.
        for (Stunt& stunt : fielderStunts) {
            if (stunt.animation == row.animation_name) stunt.ballContactTime = row.catch_frame_time;
        }
    }
}

void Fielder::ChangeState(State state) {
    // Entering the present state again adds nothing, so the history holds real changes. From
    // Fielding, Idle, Bowling, Idle, a change to MoveToStump leaves MoveToStump, Fielding, Idle,
    // Bowling: the oldest drops out.
    if (state == states.front()) return;
    std::shift_right(states.begin(), states.end(), 1);
    states.front() = state;
}

Vec3 Fielder::BallPosition() const {
    return ball->Position();
}

float Fielder::DistanceToTarget() const {
    // Height counts here, unlike in SqrDistanceTo. A ball 3 units along and 4 up gives 25, so
    // compare it with squared ranges.
    return ball ? math::SquaredLength(BallPosition() - node->Position()) : 0;
}

void Fielder::SetProfile(const MatchPlayer& profile) {
    // Keep this ahead of the costume: PremiumJersey, which the costume step can reach, reads the
    // customizer's playerId.
    if (characterCustomizer) characterCustomizer->SetUpCharacter(profile);
    DecideOnFakeShadow();
    SetProfileAndCostume(profile);
}

void Fielder::SetProfileAndCostume(const MatchPlayer& profile) {
    playerProfile = profile;
    if (!profile.name.empty()) node->name = profile.name;
    SetNameAndJerseyNum(profile);
}

// The profile comes by value, so a random jersey name fills this copy and leaves playerProfile as
// it was stored.
void Fielder::SetNameAndJerseyNum(MatchPlayer profile) {
    if (profile.jersey.empty()) profile.jersey = DataBankManager::Instance()->GetRandomJerseyName();
    log::Info("%%%% Player Jersery path >> {} ::::   {}", profile.name, profile.jersey);
    if (profile.char_type == CharType::Female) return DressFemale(profile.jersey);
    Asset<Material> jersey = PremiumJersey();
    if (!jersey) jersey = JerseyMaterial(profile.jersey);
    Wear(jersey);
    DressTeamMates(jersey);
}

// Null means that the ordinary jersey applies: without the assets or a customizer, for a player
// who is not premium, or when the assets have no entry for him. The caller then falls back to
// JerseyMaterial.
Asset<Material> Fielder::PremiumJersey() const {
    const Ref<PremiumAssetsData> assets = MatchManager::Instance->premiumAssets;
    if (!assets || !characterCustomizer ||
        !DataBankManager::Instance()->isPremiumPlayer(characterCustomizer->playerId))
        return nullptr;
    const PremiumPlayerData* premium = assets->FindPlayer(characterCustomizer->playerId);
    return premium ? Retextured(premiumMaterial, premium->jerseyAssetReference) : nullptr;
}

void Fielder::DressFemale(std::string jersey) {
    Asset<Material> own = Asset<Material>::Find(fmt::format("{}/{}", kFemaleJerseys, jersey));
    if (!own) {
        const auto all = Asset<Material>::FindAll(kFemaleJerseys);
        own = Random().Pick(all);
        // The name goes into both the record and the local copy, so that the team mates' jersey
        // below is looked up by the one really picked.
        playerProfile.jersey = jersey = own.Name();
    }
    DressTeamMates(JerseyMaterial(jersey));
    // Has to follow DressTeamMates, which puts the team's material on the keeper and would cover
    // this one if she keeps wicket.
    Wear(own);
}

void Fielder::SetCricketPlayer(const CricketPlayer& cricketPlayer) {
    node->name = cricketPlayer.name;
    SetWorldCupJerseyOpp(TournamentController::Instance->GetOppTeamNameID());
}

void Fielder::SetWorldCupJerseyOpp(const std::string& teamName) {
    const Asset<Material> jersey = JerseyMaterial(teamName);
    Wear(jersey);
    DressTeamMates(jersey);
}

void Fielder::Wear(const Asset<Material>& jersey) {
    jerseys::Apply(costumeRenderers, jersey);
    if (IsKeeper()) Outfit(node).SetPropsOf(jersey);
}

void Fielder::DecideOnFakeShadow() {
    if (shadowRenderer) shadowRenderer->SetActive(!GameData::realTimeShadowEnabled);
}

void Fielder::Ready() {
    DecideOnFakeShadow();
    isCatchWithReaction = isGiveUpTriggered = fielderWaitingToStumpHit = false;
    active = ballPlayed = retrieveBall = ballFaced = fielderInBallPath = giveUp = false;
    // Static, so one fielder's Ready clears it for the whole side.
    FielderBodyCamera::isCamActive = false;
    for (RoutineHandle* routine : {&doStumpHitCoroutine, &doRunOutCoroutine, &throwCoroutine})
        routine->Stop();

    if (IsKeeper()) {
        // Must come after the flags are cleared above, since the stance sets
        // fielderWaitingToStumpHit again for spin. It leaves his state alone.
        TakeKeeperStance();
    } else if (IsBowler()) {
        // The bowler is not sent home here; his place is left as it is.
        ChangeState(State::Bowling);
    } else {
        ChangeState(State::Fielding);
        node->SetPosition(initPosition);
        node->SetRotation(initRotation);
    }
}

void Fielder::TakeKeeperStance() {
    const bool spin = fielderController->isSpinBowling,
               left = fielderController->IsStrikerLeftHand();
    fielderWaitingToStumpHit = spin;
    const Ref<Node> spinStance =
        left ? keeperSpinBowlingLeftPosition : keeperSpinBowlingRightPosition;
    const Ref<Node> paceStance =
        left ? keeperFastBowlingLeftPosition : keeperFastBowlingRightPosition;
    // Bowling type and the striker's hand pick one of four places: spin to a left-hander gives
    // keeperSpinBowlingLeftPosition and the slow stance.
    const Node& stance = spin ? *spinStance : *paceStance;
    node->SetPosition(stance.Position());
    node->SetRotation(stance.Rotation());
    Play(spin                        ? "KeeperSlowReady"
         : Random().Range(0, 3) == 0 ? "KeeperFastWave"
                                     : "KeeperFastReady");
}

void Fielder::BallPlayed() {
    if (!IsKeeper()) return ChangeState(State::Fielding);
    // For spin he already waits for a stumping, so he stays; for pace he has to come up to the
    // stumps first.
    fielderController->isSpinBowling ? ChangeState(State::WaitToStumpHit) : MoveToStump();
}

void Fielder::MoveToStump() {
    const StumpController& stumps = *fielderController->stumpController;
    // The keeper takes the upper stumps and everyone else the lower, the same split as in OwnEnd.
    const bool upper = IsKeeper();
    stumpHitLocation =
        upper ? stumps.New_GetUpperStumpHitPosition() : stumps.New_GetLowerStumpHitPosition();
    stumpBallHitTarget =
        upper ? stumps.UpperStumpBallHitTargetPosition() : stumps.LowerStumpBallHitTargetPosition();
    // Only the older chase moves him from here; until it does he stands up in place of running
    // on the spot.
    PlayCasualStandAnimation();
    ChangeState(State::MoveToStump);
}

void Fielder::Appeal() {
    ChangeState(State::IdleWatchTarget);
    Play("Appeal");
}

void Fielder::Reset() {
    StopFielderCoroutines();
    // The bowler's routines are stopped too, but his state and animation carry on.
    if (IsBowler()) return;
    ChangeState(State::Idle);
    Play("stand_idle");
}

void Fielder::StopFielderCoroutines() {
    for (RoutineHandle* routine :
         {&simpleCatchCoroutine, &simpleGiveUpCoroutine, &stuntCatchCoroutine,
          &postStuntCatchCoroutine, &doQuickRunOutCoroutine})
        routine->Stop();
}

void Fielder::TakePosition(Vec3 position) {
    // Takes the place along the ground but keeps his own height, so the height of the given point
    // does not lift or sink him.
    initPosition = ground::AtHeight(position, node->Position().y);
    node->SetPosition(initPosition);
    // He must already stand at the new place, as the turn is worked out from there. The target is
    // his own strikerPlace if set, else the match's striker, else the scene's origin.
    ground::Face(*node, strikerPlace ? strikerPlace->Position()
                        : fielderController
                            ? fielderController->battingController->strikerPlace->Position()
                            : Vec3());
    // Read after the turn, so that Ready brings him back facing the same way.
    initRotation = node->Rotation();
    ChangeState(State::Fielding);
    if (IsBowler()) Play("stand_idle");
}

void Fielder::UpdateFielderPosInfo(FieldPosition position, float angle) {
    fieldPos = position;
    fieldingAngle = angle;
}

void Fielder::PlayCasualStandAnimation() {
    // Blends into the stand over the fade, where Play would cut to it.
    animator->CrossFade("stand_idle", kCasualStandFade);
}

void Fielder::Play(const std::string& state) {
    animator->Play(state);
}

}  // namespace game
