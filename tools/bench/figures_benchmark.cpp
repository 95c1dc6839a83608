// What a field of cricketers costs in a frame, without drawing.

#include <benchmark/benchmark.h>

#include "engine/animation/clip_player.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kFigures = 15;
constexpr int kBones = 25;
constexpr int kBonesToALimb = 5;
constexpr int kKeys = 61;
constexpr float kFrame = 1.0f / 70;

AnimationClip Sway(std::string name) {
    AnimationClip clip{.name = std::move(name), .length = 1, .loop = true};
    for (int bone = 0; bone < kBones; ++bone) {
        // Bones are named by number here and in `StepFigures`; the two must agree for a track to
        // have a node to turn.
        AnimationTrack track{
            .node = std::to_string(bone), .property = "orientation", .rest = Vec4(0, 0, 0, 1)};
        for (int key = 0; key < kKeys; ++key) {
            const Quat turn = math::Euler(static_cast<float>(key), static_cast<float>(bone), 0);
            // Sixty gaps lie between 61 keys, so key 30 falls at 0.5 and key 60 at 1, the clip's
            // length. The cast avoids whole-number division.
            track.times.push_back(static_cast<float>(key) / (kKeys - 1));
            track.values.emplace_back(turn.x, turn.y, turn.z, turn.w);
        }
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

/// With `fading`, every figure blends two clips all the time, which is the worst case.
void StepFigures(benchmark::State& state, bool fading) {
    World world;
    std::vector<Ref<ClipPlayer>> players;
    for (int i = 0; i < kFigures; ++i) {
        const Ref<Node> figure = Node::Create("Figure");
        Ref<Node> last;
        for (int bone = 0; bone < kBones; ++bone) {
            // Every fifth bone starts a new limb at the figure and the others hang from the bone
            // before: 0 to 4 form one chain, 5 starts the next.
            last = Node::Create(std::to_string(bone), bone % kBonesToALimb == 0 ? figure : last);
        }
        const Ref<ClipPlayer> player = players.emplace_back(figure->Add<ClipPlayer>());
        player->AddClip(Sway("Run"));
        player->AddClip(Sway("Throw"));
        player->Play("Run");
    }
    world.Step(kFrame);
    if (fading) {
        // A fade of a billion seconds can't finish during the run, so neither clip drops out of
        // the blend.
        for (const Ref<ClipPlayer>& player : players) player->CrossFade("Throw", 1e9f);
    }
    for (auto _ : state) world.Step(kFrame);
}

BENCHMARK_CAPTURE(StepFigures, playing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepFigures, fading, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
