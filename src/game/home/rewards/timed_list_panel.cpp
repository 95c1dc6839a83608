/*
 * Keeps a list on show until its expiry time: Load asks for it, OnList passes the answer to
 * ShowList, and the countdown calls Load again when it ends.
 */
#include "game/home/rewards/timed_list_panel.h"

#include "engine/ui/label.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/timers/countdown.h"
#include "game/session/facade/server_manager.h"

namespace game {

void TimedListPanel::Awake() {
    // A claim given up on may have been granted since: the list says so.
    ServerManager::OnLateAnswer.Add(this, [this] {
        if (IsRunning()) Load();
    });
}

void TimedListPanel::OnEnable() {
    if (HoldsList()) {
        timer = StartRoutine(RefreshTimerUI());
    } else {
        Load();
    }
}

void TimedListPanel::Load() {
    text_expiryTimer->SetText("");
    menu::ShowBusy(true);
    RequestList(WhileAlive(this, &TimedListPanel::OnList));
}

void TimedListPanel::OnList(const APIResponse& reply) {
    menu::ShowBusy(false);
    // A late answer can load a list while the old countdown still runs; two would both write the
    // label.
    timer.Stop();
    localExpiryTime = ShowList(reply);
    // The answer can come while the panel is hidden; OnEnable then starts the countdown.
    if (HoldsList() && IsRunning()) timer = StartRoutine(RefreshTimerUI());
}

bool TimedListPanel::HoldsList() const {
    return localExpiryTime && *localExpiryTime > countdown::ServerNow();
}

Routine TimedListPanel::RefreshTimerUI() {
    co_await countdown::Run(text_expiryTimer, *localExpiryTime);
    Load();
}

}  // namespace game
