#include "game/session/auth/busy/slow_answer_notice.h"

#include "engine/input/input.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"

namespace game {

REGISTER(SlowAnswerNotice);

void SlowAnswerNotice::OnEnable() {
    words->SetActive(false);
    StartRoutine(ShowWordsInAWhile());
}

// Real time: a request keeps the player waiting whatever the game's time scale.
Routine SlowAnswerNotice::ShowWordsInAWhile() {
    co_await RealSeconds(slowSeconds);
    words->SetActive(true);
}

void SlowAnswerNotice::Update() {
    if (!words->ActiveSelf() || !input::KeyPressed("Escape")) return;
    input::TakeKey("Escape");
    StopWaiting();
}

void SlowAnswerNotice::StopWaiting() {
    ORVA_SoundManager::Play_ButtonClick();
    ServerManager::Instance->StopWaiting();
}

}  // namespace game
