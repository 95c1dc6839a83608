/*
 * Shows a clip of timed slides by moving one clock through them, or hands a video's address to the
 * system. `Play` resets the player, `Stream` fetches the slides, and `Update` then advances
 * `position` and picks the slide to show. An empty `slides` means idle, so `Update` does nothing
 * before the fetch is done or after the clip ends. Notices go through `EndWith`, which raises both
 * signals at once.
 */
#include "game/home/help/help_player.h"

#include "engine/core/clock.h"
#include "engine/core/json_records.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/services.h"

namespace game {

REGISTER(HelpPlayer);

void HelpPlayer::Play(const std::string& url) {
    // Stops a fetch still under way, so that a late reply for the previous clip can't replace this
    // one's slides.
    Stop();
    Show({});
    slider->SetValueSilently(0);
    if (url.ends_with(".json")) {
        StartRoutine(Stream(url));
    } else if (platform::Services::GetDevice().OpenUrl(url)) {
        EndWith({"UI/Icons/Video", "The video has opened in your browser."});
    } else {
        EndWith({"UI/Icons/Warning", "This video can't be opened."});
    }
}

Routine HelpPlayer::Stream(std::string url) {
    const auto transfer = platform::Services::Http().Send({"GET", url});
    co_await Until([&] { return transfer->done; });
    slides =
        json::TryRead<std::vector<Slide>>(transfer->response.body).value_or(std::vector<Slide>());
    // Catches an unreadable reply, an empty list and slides without any duration alike; `Update`
    // divides by this length.
    if (Length() <= 0)
        co_return EndWith(
            {"UI/Icons/Warning", "This clip can't be loaded. Please try again later."});
    onStarted.Raise();
}

void HelpPlayer::Stop() {
    StopAllRoutines();
    slides.clear();
    position = 0;
    // Goes through the toggle so that the two nodes change along with the flag.
    if (paused) TogglePause();
}

void HelpPlayer::TogglePause() {
    paused = !paused;
    whenPlaying->SetActive(!paused);
    whenPaused->SetActive(paused);
}

void HelpPlayer::Seek(float fraction) {
    position = fraction * Length();
}

void HelpPlayer::Update() {
    if (slides.empty()) return;
    // The clock stands still while the slider is held, so it does not pull against the player's
    // drag.
    if (!paused && !slider->IsHeld()) position += Time::RealDelta();
    slider->SetValueSilently(position / Length());

    float end = 0;
    for (const Slide& slide : slides) {
        end += slide.seconds;
        // With slides of 6 and 4 seconds, position 7 is past 6 but not past 10, so the second is
        // shown; beyond 10 the clip ends.
        if (position <= end) return Show(slide);
    }
    // Stopping comes before the signal, so a handler that calls `Play` does not have its new clip
    // cleared.
    Stop();
    onFinished.Raise();
}

void HelpPlayer::EndWith(const Slide& notice) {
    Stop();
    Show(notice);
    onStarted.Raise();
    onFinished.Raise();
}

void HelpPlayer::Show(const Slide& slide) {
    // `Update` comes here every frame while a clip runs, so the sprite is looked up only when the
    // path changes.
    if (picture->GetSprite().Path() != slide.picture)
        picture->SetSprite(Asset<Sprite>::Find(slide.picture));
    picture->SetActive(static_cast<bool>(picture->GetSprite()));
    caption->SetText(slide.text);
}

float HelpPlayer::Length() const {
    float seconds = 0;
    for (const Slide& slide : slides) seconds += slide.seconds;
    return seconds;
}

}  // namespace game
