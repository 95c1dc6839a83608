/*
 * Drives an image's shine from 0 to 1, rests and repeats; the sequence is kept so that disabling
 * can kill it.
 */
#include "game/home/motion/attention/shine_sweep.h"

#include "engine/ui/image.h"

namespace game {

REGISTER(ShineSweep);

tween::Sequence ShineSweep::Loop(const Ref<ui::Image>& image, float sweepSeconds,
                                 float restSeconds) {
    tween::Sequence loop = tween::NewSequence(image);
    // With the default times a sweep begins every 4.75 seconds, 0.75 moving and 4 resting.
    loop.Append(tween::Number(image, 0, 1, sweepSeconds, [image](float at) { image->SetShine(at); })
                    .Ease(Ease::OutQuad))
        .AppendInterval(restSeconds)
        .Loops(tween::kForever);
    return loop;
}

void ShineSweep::OnEnable() {
    sweeps = Loop(image, sweepSeconds, restSeconds);
}

}  // namespace game
