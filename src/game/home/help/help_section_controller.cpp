/*
 * Lists the help clips that the configuration names and switches the panel between that list and
 * the view that plays one. `currentIndex_HelpVideo` ties the parts together: the heading, the
 * navigation buttons and the player all follow it, so it is set before they are refreshed.
 * `OnStartVideo` and `OnVideoFinished` swap the loading sign and the pause and replay controls.
 * The control bar is moved by a single tween sequence, which is replaced whenever the bar has to
 * be held again.
 */
#include "game/home/help/help_section_controller.h"

#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/home/help/help_player.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr float kBarUp = 0, kBarDown = -100;

}  // namespace

REGISTER(HelpSectionController);

void HelpSectionController::Setup_HelpVideos() {
    // The panel keeps its own copy, so the indices held by the rows go on matching this list.
    m_HelpData = DataBankManager::Instance()->Config().cmsPages;
    for (int i = 0; i < std::ssize(m_HelpData); ++i) {
        const Ref<Node> row = Instantiate(rowTemplate, go_contentParent);
        row->Child(0)->Get<ui::Label>()->SetText(text::Upper(m_HelpData[i].title));
        // `i` is captured by value, so each row keeps its own number after the loop has moved on.
        row->Child(1)->Get<ui::Button>()->onClick.Add(this, [this, i] { Onclick_VideoHelp(i); });
        row->SetActive(true);
    }
    Set_NavigationButtons();
}

void HelpSectionController::OnEnable() {
    // A panel that is opened again begins at the list, even if it was closed during a clip.
    ShowVideoView(false);
}

void HelpSectionController::Start() {
    // `Awake` has filled the list by now, so an empty one means that the configuration has no
    // clips.
    if (m_HelpData.empty()) panel_Help->SetActive(false);
}

void HelpSectionController::Set_NavigationButtons() {
    previousButton->SetInteractable(currentIndex_HelpVideo > 0);
    // With three clips, index 2 gives 3 < 3 and turns the next button off; an empty list turns off
    // both.
    nextButton->SetInteractable(currentIndex_HelpVideo + 1 < std::ssize(m_HelpData));
}

void HelpSectionController::ShowVideoView(bool shown) {
    go_VideoRenderImage->SetActive(shown);
    go_VideoLoading->SetActive(shown);
    go_HelpVideosList->SetActive(!shown);
    HelpIcon->SetActive(!shown);
    // The clip view gets its heading from `PLay_Video`, so only the list's is set here.
    if (!shown) txt_Heading->SetText("HELP");
}

void HelpSectionController::Onclick_VideoHelp(int url_index) {
    ORVA_SoundManager::Pause_BG();
    ORVA_SoundManager::Play_PopupOpen();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::home_click_open_help_video);
    currentIndex_HelpVideo = url_index;
    Set_NavigationButtons();
    ShowVideoView(true);
    PLay_Video(true);
    Play_Animation();
}

void HelpSectionController::OnClick_ChangeVideo(int delta) {
    // Steps past either end stay on the last valid clip, which then starts over: with three clips,
    // 2 + 1 is held at 2.
    currentIndex_HelpVideo =
        math::Clamp(currentIndex_HelpVideo + delta, 0, static_cast<int>(m_HelpData.size()) - 1);
    Set_NavigationButtons();
    ORVA_SoundManager::Play_ButtonClick();
    PLay_Video(true);
}

void HelpSectionController::PLay_Video(bool _canPlay) {
    if (!_canPlay) return player->Stop();
    const HelpContent& page = m_HelpData.at(currentIndex_HelpVideo);
    txt_Heading->SetText(text::Upper(page.title));
    // The sign goes up before `Play`, which can raise `onStarted` before it returns; raised
    // afterwards, the sign could stay up over a notice.
    go_VideoLoading->SetActive(true);
    player->Play(page.url);
}

void HelpSectionController::OnClick_Close() {
    // The picture node's own active flag tells which view is showing, and so whether to leave the
    // panel or only the clip.
    if (!go_VideoRenderImage->ActiveSelf()) {
        ORVA_SoundManager::Play_PopupClose();
        return panel_Help->SetActive(false);
    }
    ORVA_SoundManager::Play_ButtonClick();
    // Undoes the pause made when a row was chosen; changing clips in between leaves the music
    // paused.
    ORVA_SoundManager::Resume_BG();
    PLay_Video(false);
    ShowVideoView(false);
}

void HelpSectionController::OnStartVideo() {
    go_VideoLoading->SetActive(false);
    ShowPlaying(true);
}

void HelpSectionController::OnVideoFinished() {
    ShowPlaying(false);
    // The bar is brought up at the end so that the replay button comes into view.
    HoldBarFrom(kBarUp);
}

void HelpSectionController::ShowPlaying(bool playing) {
    videoSlider->SetInteractable(playing);
    pausePlayButton->SetActive(playing);
    replayButton->SetActive(!playing);
}

void HelpSectionController::Play_Animation() {
    // While a sequence runs, the bar is already up or moving, so another call does not restart it.
    if (m_Sequence_Navigation.IsPlaying()) return;
    // This has to come first, as it makes the new sequence that the rise is added to. With the
    // default times the bar rises from 0 to 0.5 seconds and goes down from 0.5 to 1.
    HoldBarFrom(kBarDown);
    m_Sequence_Navigation.Insert(
        0, tween::AnchorMoveY(rectBottomVideoLayout, kBarUp, swapDuration).Ease(ease));
}

void HelpSectionController::OnVideoDragged() {
    HoldBarFrom(kBarUp);
}

void HelpSectionController::HoldBarFrom(float height) {
    // The old sequence is ended first; otherwise two would move the same bar at once.
    m_Sequence_Navigation.Kill();
    rectBottomVideoLayout->SetAnchoredPosition({0, height});
    m_Sequence_Navigation = tween::NewSequence(this);
    m_Sequence_Navigation.Insert(
        totalDuration,
        tween::AnchorMoveY(rectBottomVideoLayout, kBarDown, swapDuration).Ease(ease));
}

}  // namespace game
