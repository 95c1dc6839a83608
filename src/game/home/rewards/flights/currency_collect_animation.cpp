/*
 * Throws a burst of icons out from a point and then sends them to a target, with a callback at the
 * moment they set off. One sequence holds all the tweens, and the icons live in curretnObjects
 * until it completes or a new burst replaces it. The callback waits in pendingCallback, so that an
 * interrupted burst can still deliver it.
 */
#include "game/home/rewards/flights/currency_collect_animation.h"

#include "engine/core/random.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"

namespace game {

REGISTER(CurrencyCollectAnimation);

void CurrencyCollectAnimation::Do_Animation(const Asset<Sprite>& icon, const Ref<Node>& targetPoint,
                                            Intensity intensity,
                                            std::function<void()> _callbackBeforeEnd) {
    // The old sequence must stop before its icons are destroyed, as its tweens move them. Its
    // callback then runs before the new one takes its place, or it would be lost.
    sequence_Collect.Kill();
    Clear_Objects();
    RunPendingCallback();
    pendingCallback = std::move(_callbackBeforeEnd);

    sequence_Collect = tween::NewSequence(this);
    for (int i = IconCount(intensity); i > 0; --i) {
        const Ref<ui::Image> flyer = Instantiate(iconTemplate, instantiatePoint);
        flyer->SetSprite(icon);
        flyer->SetActive(true);
        curretnObjects.push_back(flyer->node);
        const Vec2 spot{Random().Range(minRange.x, maxRange.x),
                        Random().Range(minRange.y, maxRange.y)};
        sequence_Collect
            .Insert(0, tween::AnchorMove(flyer->GetRect(), spot, animData_Start.duration)
                           .Ease(animData_Start.ease))
            .Insert(animData_End.startAt,
                    tween::Move(flyer, targetPoint->Position(), animData_End.duration)
                        .Ease(animData_End.ease));
    }
    // Under the target they stay in sight when the callback hides the overlay that they came from.
    sequence_Collect.InsertCallback(animData_End.startAt, [this, targetPoint] {
        for (const Ref<Node>& flyer : curretnObjects) flyer->SetParent(targetPoint);
        RunPendingCallback();
    });
    sequence_Collect.OnComplete([this] { Clear_Objects(); });
}

void CurrencyCollectAnimation::Clear_Objects() {
    // The list is emptied before the icons go, so it never holds destroyed ones.
    for (const Ref<Node>& flyer : std::exchange(curretnObjects, {})) DestroyNow(flyer);
}

int CurrencyCollectAnimation::IconCount(Intensity intensity) const {
    constexpr int kOtherCount = 10;
    switch (intensity) {
        case Intensity::Low: return intensity_Low;
        case Intensity::Mid: return intensity_Mid;
        case Intensity::Heavy: return intensity_Heavy;
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return kOtherCount;
}

void CurrencyCollectAnimation::RunPendingCallback() {
    // Taken out before the call, so each callback runs at most once, even if it starts another
    // burst itself.
    if (const auto callback = std::exchange(pendingCallback, nullptr)) callback();
}

}  // namespace game
