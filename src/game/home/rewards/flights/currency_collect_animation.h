#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

/// A burst of icons that spread out, and then fly to where they are counted.
class CurrencyCollectAnimation : public Behaviour {
public:
    enum class Intensity { Low, Mid, Heavy };

    struct Leg {
        float startAt = 0, duration = 0.4f;
        Ease ease = Ease::OutQuad;

        REFLECT(Leg, startAt, duration, ease);
    };

    /// `_callbackBeforeEnd` runs when the icons set off, or when another burst cuts this one short.
    void Do_Animation(const Asset<Sprite>& icon, const Ref<Node>& targetPoint, Intensity intensity,
                      std::function<void()> _callbackBeforeEnd);
    void Clear_Objects();

private:
    int IconCount(Intensity intensity) const;
    void RunPendingCallback();

    Ref<ui::Image> iconTemplate;
    int intensity_Low = 10, intensity_Mid = 15, intensity_Heavy = 20;
    Ref<Node> instantiatePoint;
    Vec2 minRange{-250, 250}, maxRange{-250, 250};
    Leg animData_Start, animData_End;
    std::vector<Ref<Node>> curretnObjects;
    tween::Sequence sequence_Collect;
    std::function<void()> pendingCallback;

    REFLECT(CurrencyCollectAnimation, iconTemplate, intensity_Low, intensity_Mid, intensity_Heavy,
            instantiatePoint, minRange, maxRange, animData_Start, animData_End, Clear_Objects);
};

}  // namespace game
