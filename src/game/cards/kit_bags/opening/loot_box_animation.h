#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// Runs through the frames of a bag being opened, on an overlay: the prefab Cards/LootBox.
class LootBoxAnimation : public Behaviour {
public:
    /// A new run replaces a running one, whose action then never runs.
    void StartLootBoxAnimation(std::function<void()> onClosed = {});

private:
    Ref<Node> panel_Lootbox;
    Ref<ui::Image> img_lootbox;
    std::vector<Asset<Sprite>> sprites;
    /// Seconds for all the frames.
    float totalTime = 2;
    tween::Sequence m_Sequence_Status;

    REFLECT(LootBoxAnimation, panel_Lootbox, img_lootbox, sprites, totalTime);
};

}  // namespace game
