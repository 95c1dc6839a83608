/*
 * Shows the frame only while its camera is active and the radar is not, switching it just on a
 * change.
 */
#include "game/legacy/net_practice/net_practice_run_up_inset.h"

namespace game {

REGISTER(NetPracticeRunUpInset);

void NetPracticeRunUpInset::LateUpdate() {
    const bool shown = camera->ActiveInHierarchy() && !radar->ActiveInHierarchy();
    if (frame->ActiveSelf() != shown) frame->SetActive(shown);
}

}  // namespace game
