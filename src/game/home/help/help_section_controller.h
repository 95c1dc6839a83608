#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "game/prelude.h"
#include "game/session/records/orva_config_data.h"

namespace engine::ui {
class Button;
class Label;
class Rect;
class Slider;
}  // namespace engine::ui

namespace game {

class HelpPlayer;

/// The help panel's list of clips, which the configuration names, and the view that plays one.
class HelpSectionController : public Behaviour {
public:
    void Onclick_VideoHelp(int url_index);
    void OnClick_ChangeVideo(int delta);
    void PLay_Video(bool _canPlay);
    /// From a clip back to the list; from the list, out of the panel.
    void OnClick_Close();
    void OnStartVideo();
    void OnVideoFinished();
    /// Brings up the bar of controls for a moment.
    void Play_Animation();
    void OnVideoDragged();

private:
    void Awake() override { Setup_HelpVideos(); }
    void OnEnable() override;
    void Start() override;
    void Setup_HelpVideos();
    void Set_NavigationButtons();
    void ShowVideoView(bool shown);
    void ShowPlaying(bool playing);
    /// Starts a new sequence with the bar at that height, which lowers it after a while.
    void HoldBarFrom(float height);

    Ref<HelpPlayer> player;
    /// A row's first child is its title, and its second its button.
    Ref<Node> rowTemplate, go_contentParent;
    Ref<Node> panel_Help, go_HelpVideosList, go_VideoRenderImage, go_VideoLoading, HelpIcon;
    Ref<ui::Label> txt_Heading;
    Ref<ui::Button> previousButton, nextButton;
    Ref<Node> pausePlayButton, replayButton;
    Ref<ui::Slider> videoSlider;
    Ref<ui::Rect> rectBottomVideoLayout;
    /// Seconds until the bar goes down, and of one move.
    float totalDuration = 0.5f, swapDuration = 0.5f;
    Ease ease = Ease::OutQuad;

    std::vector<HelpContent> m_HelpData;
    int currentIndex_HelpVideo = 0;
    tween::Sequence m_Sequence_Navigation;

    REFLECT(HelpSectionController, player, rowTemplate, go_contentParent, panel_Help,
            go_HelpVideosList, go_VideoRenderImage, go_VideoLoading, HelpIcon, txt_Heading,
            previousButton, nextButton, pausePlayButton, replayButton, videoSlider,
            rectBottomVideoLayout, totalDuration, swapDuration, ease, OnClick_ChangeVideo,
            PLay_Video, OnClick_Close, OnStartVideo, OnVideoFinished, Play_Animation,
            OnVideoDragged);
};

}  // namespace game
