#include "game/presentation/cameras/cut_scene_camera.h"

#include "engine/tween/tween.h"
#include "game/foundation/util/find.h"

namespace game {
namespace {

using Shot = CutSceneCamera::Shot;
using enum Shot;

constexpr float kUsualLens = 50;
const std::map<Shot, float> kLenses{
    {DRSBatsmenFocus, 35},
    {DRSFieldersFocus, 35},
    {DRSBatsmenCloseUp, 30},
    {DRSFieldersCloseUp, 30},
    {BatsmenEntry, 42},
    {BowlerIntro, 40},
    {BowlerWicketCelebration, 40},
    {StrikerRelaxing, 35},
    {FocusPitchForMatchInfo, 40},
    {BowlerShowOff_HatrickWickets, 70},
    {CommentaryFocusEnglish, 45},
    {CommentaryFocusHindi, 45},
    {PlayersExit_Rain, 35},
    {FocusRainCover, 60},
};

/// Time for the rig to come to rest.
constexpr float kPlacementDelay = 0.01f;
/// How far from the player to the look target a placed shot aims.
constexpr float kAimShare = 0.85f;

Vec3 AimOf(const Node& player, const Node& lookTarget) {
    return math::Lerp(player.Position(), lookTarget.Position(), kAimShare);
}

}  // namespace

REGISTER(CutSceneCamera);

void CutSceneCamera::Play(Shot shot) {
    placed.reset();
    shown = shot;
    const auto moves = FindBy(shots, &ShotMoves::shot, shot);
    if (moves && !moves->states.empty()) animator->Play(Random().Pick(moves->states));
    camera->node->SetLocalPose({0, shot == Shot::StrikerRelaxing ? 2 : 0, 0}, {});
    camera->fieldOfView = kLenses.contains(shot) ? kLenses.at(shot) : kUsualLens;
}

void CutSceneCamera::BatsmanExit(BatsmanMood mood) {
    Play(mood == BatsmanMood::Shame        ? BatsmanExitShame
         : mood == BatsmanMood::Frustrated ? BatsmanExitFrustrated
                                           : BatsmanExitProud);
}

void CutSceneCamera::Place(Ref<Node> player, Ref<Node> lookTarget, Stand stand) {
    Reset();
    tween::DelayedCall(this, kPlacementDelay, [=, this] {
        // In front of him, and aimed at him from then on: his pose may still carry him, or his
        // head, from where the last one left them.
        const Vec3 eye =
            player->Position() + player->Forward() * stand.ahead + player->Up() * stand.above;
        placed = Placed{eye, player, lookTarget};
        LateUpdate();
        camera->fieldOfView = stand.fov;
    });
}

void CutSceneCamera::LateUpdate() {
    if (!placed || !placed->player || !placed->lookTarget) return;
    camera->node->SetPosition(placed->eye);
    camera->node->LookAt(AimOf(*placed->player, *placed->lookTarget));
}

}  // namespace game
