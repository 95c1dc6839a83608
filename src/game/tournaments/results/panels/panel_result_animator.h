#pragma once

#include "game/foundation/scene_glue/custom_animator_tool.h"

namespace game {

/// Plays a result panel's entry each time it is shown.
class PanelResult_Animator : public CustomAnimatorTool {
public:
    void Play_Animation();

private:
    void OnEnable() override { Play_Animation(); }

    std::vector<AnimData> resultScreen_AnimData;
    /// The tutorial copies it as the entry begins, so no step may move or hide it.
    Ref<Node> homeButton;
    tween::Sequence sequence_ResultPage;

    REFLECT(PanelResult_Animator, resultScreen_AnimData, homeButton, Play_Animation);
};

}  // namespace game
