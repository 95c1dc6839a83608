/*
 * Slides a message in, holds it and slides it back to where it began, all in real time. Show
 * starts ToastIn, which hands over to ToastOut, and that hides the object.
 */
#include "game/session/auth/toast.h"

#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace game {
namespace {

constexpr Vec2 kShownPosition{0, -20};

}  // namespace

REGISTER(Toast);

void Toast::Awake() {
    _initialPosition = _rectTransform->AnchoredPosition();
}

void Toast::Show(std::string_view message) {
    if (text::IsBlank(message)) return;
    _messageText->SetText(text::Trim(message));
    SetActive(true);
    StartRoutine(ToastIn());
}

Routine Toast::ToastIn() {
    SlideTo(kShownPosition, _toastInEase);
    co_await RealSeconds(_toastInTime + _toastShowTime);
    co_await ToastOut();
}

Routine Toast::ToastOut() {
    SlideTo(_initialPosition, _toastOutEase);
    // The same time as the slide takes, so the line is hidden only once it is back.
    co_await RealSeconds(_toastInTime);
    SetActive(false);
}

void Toast::SlideTo(Vec2 position, Ease ease) {
    // Ends a slide still under way, or two would move the same rect.
    tween::Kill(_rectTransform);
    tween::AnchorMove(_rectTransform, position, _toastInTime).Ease(ease).RealTime();
}

}  // namespace game
