#include "game/presentation/cameras/cut_scene_camera.h"

#include "engine/animation/animator.h"
#include "engine/render/model.h"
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
/// Half a player's width, seen from the lens.
constexpr float kBodyRadius = 2.5f;
/// Turns of the stand about the player, tried in this order until nobody stands in the way.
constexpr float kSwings[] = {0, 35, -35, 70, -70, 110, -110};

float Flat(float x, float z) {
    return std::sqrt(x * x + z * z);
}

/// Whether another figure stands between the lens and the point it aims at.
bool IsBlocked(Vec3 eye, Vec3 aim, const Node& subject) {
    const Vec3 sight = aim - eye;
    const float length = Flat(sight.x, sight.z);
    if (length < 1e-3f) return false;
    for (const Ref<Animator>& figure : FindAllByType<Animator>()) {
        if (!figure->node->Get<Model>() || figure->node.Get() == &subject ||
            figure->node->IsInside(subject) || subject.IsInside(*figure->node))
            continue;
        const Ref<Node> hips = figure->Bone("Hips");
        if (!hips) continue;
        const Vec3 at = hips->Position() - eye;
        const float along = (at.x * sight.x + at.z * sight.z) / (length * length);
        if (along <= 0 || along >= 1) continue;
        const float across = Flat(at.x - sight.x * along, at.z - sight.z * along);
        if (across < kBodyRadius) return true;
    }
    return false;
}

Vec3 AimOf(const Node& player, const Node& lookTarget) {
    return math::Lerp(player.Position(), lookTarget.Position(), kAimShare);
}

}  // namespace

REGISTER(CutSceneCamera);

void CutSceneCamera::Play(Shot shot) {
    placed.reset();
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
        const Vec3 at = player->Position();
        const Vec3 aim = AimOf(*player, *lookTarget);
        // In front of him; a figure that stands between swings the lens round him until it sees
        // him clear. A stage of two, which is no figure, is filmed from where it says.
        const bool isFigure = player->Get<Animator>() != nullptr;
        Vec3 eye = at + player->Forward() * stand.ahead + player->Up() * stand.above;
        for (const float swing : kSwings) {
            const Vec3 ahead = math::AngleAxis(swing, kUp) * player->Forward() * stand.ahead;
            eye = at + ahead + player->Up() * stand.above;
            if (!isFigure || !IsBlocked(eye, aim, *player)) break;
        }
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
