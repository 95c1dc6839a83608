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
    /// The page's own picture of the coach, where it has one; none shows while it is hidden.
    OptionalRef<Node> coachPicture;
    tween::Sequence sequence_ResultPage;

    REFLECT(PanelResult_Animator, resultScreen_AnimData, homeButton, coachPicture, Play_Animation);
};

}  // namespace game
