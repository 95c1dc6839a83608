#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class LevelOver_UIController;
class RunEffectsAnim;

/// Plays the banner of a win or a loss, and then shows the result panel with its music.
class ResultScreen_Animator : public Behaviour {
public:
    static constexpr float kBannerSeconds = 4.5f;

    void Start_EgleAnimation(bool isVictory);
    void Start_ResultScreenAniamtion();
    void Play_BGM(bool _canPlay);
    void FinalAnim();
    /// Asks for the next match after a few seconds.
    Routine WaitAndLoadScene();

private:
    Ref<LevelOver_UIController> levelUiController;
    OptionalRef<RunEffectsAnim> m_ResultAnimator;
    std::vector<Ref<Node>> panels;
    Ref<AudioSource> m_AudioSource, m_AudioSourceBGM;
    Asset<AudioClip> clip_Victory, clip_Defeat;

    REFLECT(ResultScreen_Animator, levelUiController, m_ResultAnimator, panels, m_AudioSource,
            m_AudioSourceBGM, clip_Victory, clip_Defeat, Start_EgleAnimation, WaitAndLoadScene);
};

}  // namespace game
