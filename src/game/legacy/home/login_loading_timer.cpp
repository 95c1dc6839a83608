/*
 * Counts `timeLeft` down in one-second steps and hides the node at zero; disabling refills it for
 * the next showing.
 */
#include "game/legacy/home/login_loading_timer.h"

namespace game {

REGISTER(LoginLoadingTimer);

void LoginLoadingTimer::Close() {
    node->SetActive(false);
}

Routine LoginLoadingTimer::CountDown() {
    while (true) {
        co_await Seconds(1);
        timeLeft -= 1;
        if (timeLeft <= 0) co_return Close();
    }
}

}  // namespace game
