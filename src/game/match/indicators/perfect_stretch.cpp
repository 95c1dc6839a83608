#include "game/match/indicators/perfect_stretch.h"

#include "engine/render/sprite_renderer.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"

namespace game {
namespace {

/// The perfect grade lies from the third threshold up to the fourth.
constexpr size_t kPerfectFrom = 2, kPerfectTo = 3;

}  // namespace

REGISTER(PerfectStretch);

bool PerfectStretch::Fit() {
    const std::span<const float> thresholds = Batsman::TimingThresholds();
    if (thresholds.size() <= kPerfectTo) return false;
    const float from = thresholds[kPerfectFrom], to = thresholds[kPerfectTo];
    Vec3 place = band->node->LocalPosition();
    band->node->SetLocalPosition({place.x, (from + to) / 2, place.z});
    band->size = {width, to - from};
    return true;
}

void PerfectStretch::Update() {
    const Ref<BattingController> batting = BattingController::instance;
    const Ref<Batsman> striker = batting ? batting->striker : nullptr;
    const Ref<Ball> ball = striker ? striker->GetBallFromStriker() : nullptr;
    // The computer's batsman needs no help, and a ball that has gone by has no moment left.
    const bool facing = ball && !striker->aiBatsman->enableAutoPlay && batting->ballDelivered &&
                        !batting->ballFaced;
    const bool shown = facing && Fit();
    band->SetActive(shown);
    if (!shown) {
        lit = false;
        return;
    }
    const std::span<const float> thresholds = Batsman::TimingThresholds();
    const float z = ball->Position().z;
    lit = z >= thresholds[kPerfectFrom] && z < thresholds[kPerfectTo];
    band->color = lit ? litColor : restColor;
}

}  // namespace game
