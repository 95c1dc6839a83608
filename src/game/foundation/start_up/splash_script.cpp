/*
 * Runs the splash as one routine: dark, fade in, hold, fade out, dark, then the next scene. Awake
 * hides the picture beforehand, so the first dark stretch shows none of it.
 */
#include "game/foundation/start_up/splash_script.h"

#include "engine/scene/scenes.h"
#include "engine/ui/group.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr float kDarkSeconds = 0.5f;

}  // namespace

REGISTER(SplashScript);

void SplashScript::Awake() {
    imgSplash1->SetAlpha(0);
    platform::Services::GetDevice().KeepScreenAwake(true);
}

Routine SplashScript::SplashAndLoadGame() {
    co_await Seconds(kDarkSeconds);
    // `t` is both the seconds passed and the alpha: with a Delay of 1.5 it passes 1 after one
    // second, while a Delay of 0.6 would end the fade near 0.6.
    for (float t = 0; t < Delay; t += Time::Delta()) {
        imgSplash1->SetAlpha(t);
        co_await NextFrame();
    }
    co_await Seconds(Delay);
    for (float t = 1; t > 0; t -= Time::Delta()) {
        imgSplash1->SetAlpha(t);
        co_await NextFrame();
    }
    co_await Seconds(kDarkSeconds);
    BG->SetActive(true);
    scenes::Load(LevelName);
}

}  // namespace game
