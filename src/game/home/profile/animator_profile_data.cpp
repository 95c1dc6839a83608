/*
 * Plays one tween sequence forwards to open the profile card and backwards to close it. The
 * sequence is built on the first call and kept for later ones. Closing runs as a routine that
 * waits for the reversed sequence and then raises onClosed; if the card is disabled meanwhile,
 * OnDisable raises it instead.
 */
#include "game/home/profile/animator_profile_data.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/home/motion/staging.h"

namespace game {

namespace {

constexpr float kOpeningSpeed = 1.25f, kClosingSpeed = 2;
constexpr float kPanelsAt = 0.5f, kRowsAt = 0.65f;
constexpr float kRowDistance = 1600;

}  // namespace

REGISTER(Animator_ProfileData);

void Animator_ProfileData::Start_Animation(bool _canPlayForward) {
    if (!m_Sequence_InfoData) BuildSequence();
    if (_canPlayForward) {
        closing.Stop();
        m_Sequence_InfoData.TimeScale(kOpeningSpeed).Restart();
    } else if (!closing.IsRunning()) {
        closing = StartRoutine(Close());
    }
}

void Animator_ProfileData::BuildSequence() {
    // The tweens below name only their end values, so the starting look has to be set by hand.
    img_bg->SetAlpha(0);
    img_popup->SetAlpha(0);
    img_popup->node->SetLocalScale(Vec3(0.75f));
    rt_TopPanel->SetPivot({0.5f, 0});
    rt_ProfileInfo_LeftSide->SetPivot({1, 0.5f});
    rt_ProfileInfo_RightSide->SetPivot({0, 0.5f});

    m_Sequence_InfoData = tween::NewSequence(this);
    m_Sequence_InfoData.Insert(0, tween::Fade(img_bg, 0.95f, 0.25f))
        .Insert(0, tween::Fade(img_popup, 1, 0.75f))
        .Insert(0, tween::Scale(img_popup, 1.05f, 0.25f))
        .Insert(kPanelsAt, tween::Scale(img_popup, 1.0f, 0.2f))
        .Insert(kPanelsAt, tween::PivotY(rt_TopPanel, 1, 0.35f))
        .Insert(kPanelsAt, tween::PivotX(rt_ProfileInfo_LeftSide, 0, 0.5f))
        .Insert(kPanelsAt, tween::PivotX(rt_ProfileInfo_RightSide, 1, 0.5f))
        .AutoKill(false);
    SlideIn(rt_Stats_Left, -kRowDistance, 0.25f);
    SlideIn(rt_Stats_Right, kRowDistance, 0.15f);
}

void Animator_ProfileData::SlideIn(const std::vector<Ref<ui::Rect>>& rows, float from,
                                   float secondsApart) {
    for (float at = kRowsAt; const Ref<ui::Rect>& row : rows) {
        // The resting place is read before the row is moved away. A left row that rests at 40
        // starts at -1560 and slides back to 40.
        const float rest = row->AnchoredPosition().x;
        staging::SetX(row, rest + from);
        m_Sequence_InfoData.Insert(at, tween::AnchorMoveX(row, rest, 0.75f));
        at += secondsApart;
    }
}

Routine Animator_ProfileData::Close() {
    isClosing = true;
    // Completed first, so that the closing starts from the fully open card and the wait below fits
    // its whole length.
    m_Sequence_InfoData.Complete();
    m_Sequence_InfoData.TimeScale(kClosingSpeed).PlayBackwards();
    // The duration is measured at normal speed: a sequence of 2 seconds plays back in 1.
    co_await Seconds(m_Sequence_InfoData.Duration() / kClosingSpeed);
    // Cleared before the signal, so that a listener that disables the card does not make OnDisable
    // raise it again.
    isClosing = false;
    onClosed.Raise();
}

// Hidden by a panel that opened over it while it was closing: it has closed, and must not come
// back when that panel goes.
void Animator_ProfileData::OnDisable() {
    if (!std::exchange(isClosing, false)) return;
    closing.Stop();
    onClosed.Raise();
}

}  // namespace game
