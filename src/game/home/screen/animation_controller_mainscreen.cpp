/*
 * Drives the home screen's looping decoration and the flight of its four edge panels. Awake starts
 * all of it; the flight is built once, on its first play, and the same sequence is then replayed
 * forwards or backwards.
 */
#include "game/home/screen/animation_controller_mainscreen.h"

#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float kFlyInSeconds = 1, kEdgeSeconds = 0.35f;
constexpr float kBackwardsSpeed = 1.5f;
constexpr float kFloatSeconds = 4;

}  // namespace

REGISTER(AnimationController_Mainscreen);

void AnimationController_Mainscreen::Awake() {
    Animate_PlayButton();
    Start_TeamButtonAnimation();
    Play_MainScreen_Animation(true);
}

void AnimationController_Mainscreen::Animate_PlayButton() {
    m_Sequence_PlayButton.Kill();
    const auto shine = [this](float at) { img_PlayButton->SetShine(at); };
    m_Sequence_PlayButton = tween::NewSequence(this);
    // The shine sweeps for 0.75 seconds and rests for 5, so it returns every 5.75 seconds.
    m_Sequence_PlayButton.Append(tween::Number(img_PlayButton, 0, 1, 0.75f, shine))
        .AppendInterval(5)
        .Loops(tween::kForever);
}

void AnimationController_Mainscreen::Start_TeamButtonAnimation() {
    tween::Kill(img_TeamIcon);
    tween::Kill(img_TeamiconShadow);
    // Both start from fixed values, or a second call would float from wherever the killed motion
    // had stopped.
    img_TeamIcon->SetAnchoredPosition({0, -15});
    img_TeamiconShadow->SetLocalScale(Vec3(1));
    for (tween::Tween motion : {tween::AnchorMoveY(img_TeamIcon, -8, kFloatSeconds),
                                tween::Scale(img_TeamiconShadow, 0.75f, kFloatSeconds)}) {
        motion.Ease(Ease::InOutQuad).Loops(tween::kForever, tween::Loop::Yoyo);
    }
}

void AnimationController_Mainscreen::BuildFlyIn() {
    // Moving a pivot from 0 to 1 shifts a panel by its own full size, whatever that is.
    rt_TopPanel->SetPivot({0.5f, 0});
    rt_DownPanel->SetPivot({0.5f, 1});
    rt_LeftSide->SetPivot({1, 0.5f});
    rt_RightSide->SetPivot({0, 0.5f});
    m_Sequence_Mainscreen = tween::NewSequence(this);
    // The last edge ends at 0.55 + 0.35 = 0.9 seconds; the interval holds the length at 1. Without
    // AutoKill(false) the finished sequence could not be played again.
    m_Sequence_Mainscreen.AppendInterval(kFlyInSeconds)
        .Insert(0, tween::PivotY(rt_TopPanel, 1, kEdgeSeconds))
        .Insert(0.25f, tween::PivotX(rt_RightSide, 1, kEdgeSeconds))
        .Insert(0.45f, tween::PivotY(rt_DownPanel, 0, kEdgeSeconds))
        .Insert(0.55f, tween::PivotX(rt_LeftSide, 0, kEdgeSeconds))
        .AutoKill(false);
}

void AnimationController_Mainscreen::Play_MainScreen_Animation(bool _canPlayForward,
                                                               std::function<void()> OnComplete) {
    if (!m_Sequence_Mainscreen) BuildFlyIn();
    if (_canPlayForward) {
        m_Sequence_Mainscreen.TimeScale(1).Restart();
    } else {
        // Jumps to the end first, so that the way back starts with every edge in place.
        m_Sequence_Mainscreen.Complete();
        m_Sequence_Mainscreen.TimeScale(kBackwardsSpeed).PlayBackwards();
        // Backwards takes 1 / 1.5, about 0.67 seconds, so the top bar returns only after the
        // sequence has let go of it.
        tween::PivotY(rt_TopPanel, 1, kEdgeSeconds).Delay(kFlyInSeconds);
    }
    if (OnComplete) tween::DelayedCall(this, kFlyInSeconds, std::move(OnComplete));
}

}  // namespace game
