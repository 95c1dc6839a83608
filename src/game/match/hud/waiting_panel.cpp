/*
 * Shows one waiting message at a time and places the panel by the stored control layout. Show
 * weighs each request against what is on screen, so a lost connection or a pending result isn't
 * wiped by a lesser message.
 */
#include "game/match/hud/waiting_panel.h"

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(WaitingPanel);

// The texts stand in the numeric order of the enum, so the two must change together. A value past
// the end gets the first text.
std::string_view WaitingPanel::Get_WaitingMessageDescription(WaitingMessageType type) {
    constexpr std::array kTexts{"SYNCING DATA...", "WAITING FOR OPPONENT TO FINISH PLAYING...",
                                "FETCHING MATCH RESULTS, PLEASE WAIT...",
                                "YOUR CONNECTION TO SERVER LOST.. RECONNECTING..",
                                "OPPONENT IS TRYING TO RECONNECT.."};
    const auto index = static_cast<size_t>(type);
    return kTexts[index < kTexts.size() ? index : 0];
}

void WaitingPanel::Start() {
    const bool isRightHanded =
        platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::Key_ControlLayout), 1) != 0;
    waitingForOppo->CopyFrom(isRightHanded ? *waitingForOppo_rightSideRef
                                           : *waitingForOppo_leftSideRef);
}

void WaitingPanel::Show(bool enable, WaitingMessageType type) {
    using enum WaitingMessageType;
    const bool showsLoss = message_mainObj->ActiveSelf() &&
                           (shown == UserConnectionLost || shown == OpponentConnectionLost);
    // This also drops requests to hide: Show(false, WaitForOpponent) leaves a loss message up.
    if (showsLoss && (type == SyncingData || type == WaitForOpponent)) return;

    if (type == FetchingResult) message_blackScreen->SetActive(enable);
    // The black screen marks a pending result. If it is on, Show(false, UserConnectionLost)
    // returns to the fetching text instead of closing; only Show(false, FetchingResult) turns it
    // off first and so closes the panel.
    const bool staysForResult = !enable && message_blackScreen->ActiveSelf();
    shown = staysForResult ? FetchingResult : type;
    message_descrition->SetText(std::string(Get_WaitingMessageDescription(shown)));
    message_mainObj->SetActive(enable || staysForResult);
}

}  // namespace game
