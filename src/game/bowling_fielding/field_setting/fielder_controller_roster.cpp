/*
 * Keeps the profiles, the kit and the bowler of the fielding side in step, and passes events that
 * concern the whole side on to fielders, cameras and stumps. A match player is a profile that a
 * Fielder carries, so choosing a new bowler swaps profiles between two characters and leaves the
 * characters in their places. Players are matched by id or by the wicketkeeper and captain flags.
 * The profile calls use the bowler and the keeper directly, so both must be set first.
 */
#include <algorithm>

#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/match/review/stumps_hit_camera.h"
#include "game/match/stumps/stump_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/tracking/fielder_camera_controller.h"

namespace game {

void FielderController::AssignFaceToPlayers(const XMLGamePlayers& gamePlayers,
                                            TeamRole playerTeam) {
    const MatchTeam& side =
        playerTeam == TeamRole::Bowling ? gamePlayers.MyTeam : gamePlayers.OpponentTeam;
    MatchPlayer record;
    // With several flagged keepers the last one wins; with none the keeper receives a default-made
    // record.
    for (const MatchPlayer& player : *side.players) {
        if (player.isWicketKeeper) record = player;
    }
    keeper->SetProfile(record);
}

void FielderController::AssignPlayers(const XMLGamePlayers& gamePlayers,
                                      const MatchPlayer& bowlerProfile, TeamRole playerTeam) {
    // The keeper's profile goes in first, because SelectBowler searches the profiles that the
    // fielders carry at that moment.
    AssignFaceToPlayers(gamePlayers, playerTeam);
    log::Info("%%%% assigning players in fielding controller>>> bowler >> {}", bowlerProfile.name);
    SelectBowler(bowlerProfile);
}

// With the bowler on id 7 and id 9 wanted, the fielder carrying 9 receives 7 and the bowler
// receives 9, so neither player is doubled or lost. The same id only refreshes profile and
// costume, and an id that nobody carries changes nothing.
void FielderController::SelectBowler(const MatchPlayer& newBowlerProfile) {
    const MatchPlayer previous = bowler->GetProfile();
    if (previous.id == newBowlerProfile.id) return bowler->SetProfileAndCostume(newBowlerProfile);
    const auto carrier = std::ranges::find_if(fielders, [&](const Ref<Fielder>& fielder) {
        return fielder->GetProfile().id == newBowlerProfile.id;
    });
    if (carrier == fielders.end()) return;
    (*carrier)->SetProfile(previous);
    bowler->SetProfile(newBowlerProfile);
}

void FielderController::SetBowlerCharacter(Ref<Fielder> character) {
    // The roster entry is found by the old bowler, so this must run before the member is
    // reassigned.
    std::ranges::replace(fielders, Ref(bowler), character);
    bowler = character;
}

void FielderController::AssignCostumeToTeam(const MatchTeam& team) {
    MatchPlayer keepersRecord;
    size_t dressed = 0;
    for (const MatchPlayer& player : *team.players) {
        if (player.isWicketKeeper) {
            keepersRecord = player;
        } else if (dressed < fielders.size()) {
            fielders[dressed++]->SetProfileAndCostume(player);
        }
    }
    // An older mode's squad may hold more than eleven, and an empty one none at all.
    if (fielders.empty()) return;
    // The keeper gets the last place that the squad fills. With 11 players and 11 fielders, ten
    // others take indexes 0 to 9 and the keeper takes 10; a squad of 15 fills all eleven places
    // first and the keeper then replaces the player at 10. An empty roster has to be turned away
    // above, because clamp needs an upper bound no lower than 1.
    const size_t place = std::clamp<size_t>(team.players->size(), 1, fielders.size()) - 1;
    fielders[place]->SetProfileAndCostume(keepersRecord);
    // The last record's kit went to the fielders and the keeper, not to the bowler: one side, one
    // kit.
    if (const Asset<Material>& kit = FieldingManager::_instance->OppoBowlerMat; kit && bowler)
        bowler->Wear(kit);
}

Asset<Material> FielderController::SideKit() const {
    return FieldingManager::_instance->OppoBowlerMat;
}

// Passes over the bowler even when he is captain. Without another captain the last fielder left is
// returned, or null if there is none.
Ref<Fielder> FielderController::GetDRSCaptainOrFielder() const {
    Ref<Fielder> last;
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->IsBowler()) continue;
        if (fielder->GetProfile().isCaptain) return fielder;
        last = fielder;
    }
    return last;
}

void FielderController::SetShadows() {
    for (const Ref<Fielder>& fielder : fielders) fielder->DecideOnFakeShadow();
}

// Works on nineFielders, whatever activeFielders holds at the time.
void FielderController::StopAllCouroutinesOfActiveFielders() {
    for (const Ref<Fielder>& fielder : nineFielders) fielder->StopFielderCoroutines();
}

void FielderController::WicketCelebrate() {
    for (const Ref<Fielder>& fielder : fielders) fielder->ReactionWicket();
}

void FielderController::WicketByFielder(Ref<Fielder> taker) {
    StopFielding();
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder != taker) fielder->ReactionWicket();
    }
}

void FielderController::Appeal(NodeOf appealTarget, Fielder::AppealType appealType) {
    using enum Fielder::AppealType;
    using enum FielderCameraController::CameraType;
    constexpr float kStumpsFieldOfView = 30, kPlayerFieldOfView = 10;
    // Under these two camera types the view is left alone and only the fielders' appeal follows.
    if (const auto type = cameraManager->fielderCamera->cameraType;
        type != SpiderCamera && type != BroadCastCamera) {
        cameraManager->EnableStumpsHitCamera(appealTarget->Position());
        // Bowled and both run-outs frame the stumps with the wider view of 30; runout_lower picks
        // the lower stump and the other two the upper. Other appeals frame the target itself with
        // a view of 10.
        if (appealType == bowled || appealType == runout_upper || appealType == runout_lower) {
            const Ref<Stump> stump = appealType == runout_lower ? stumpController->lowerStump
                                                                : stumpController->upperStump;
            cameraManager->stumpsHitCamera->LookAt(StumpsHitCamera::GetBowledFocusPosition(),
                                                   stump->Position(), kStumpsFieldOfView);
        } else {
            cameraManager->stumpsHitCamera->LookAt(StumpsHitCamera::GetDefaultPosition(),
                                                   appealTarget->Position(), kPlayerFieldOfView);
        }
    }
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->IsBowler() || fielder->IsKeeper() || fielder->isInField) fielder->Appeal();
    }
}

void FielderController::HitStump(Ref<Stump> stump, Ref<Ball> ball) {
    stumpController->StumpHit(stump, ball);
}

bool FielderController::IsBatsmanRunning() const {
    return battingController->isRunMade;
}

bool FielderController::CanFielderCatchBall() const {
    // Net practice's side has no match to say otherwise.
    return !battingController || battingController->CanFielderCatchBall();
}

void FielderController::BeginNextBall() {
    matchManager->BeginNextBall();
}

}  // namespace game
