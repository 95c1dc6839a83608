#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/foundation/scene_glue/custom_animator_tool.h"
#include "game/prelude.h"

namespace game {

/// Plays the splash's steps, and then loads the sign-in scene. No step may loop for ever.
class SplashManager : public CustomAnimatorTool {
public:
    void Start_Animation();
    static void ChangeSceneToHome();

private:
    void Start() override { Start_Animation(); }

    std::vector<AnimData> animDatas;
    tween::Sequence sequence_AnimData;

    REFLECT(SplashManager, animDatas, Start_Animation);
};

}  // namespace game
