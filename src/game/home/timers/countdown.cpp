/*
 * A routine rewrites a label by the server's clock until the end time has passed, and a formatter
 * turns a count of seconds into the spin's text.
 */
#include "game/home/timers/countdown.h"

#include "engine/ui/label.h"
#include "game/foundation/util/utils.h"
#include "game/session/store/data_bank_manager.h"

namespace game::countdown {

DateTime ServerNow() {
    return DataBankManager::Instance()->GetServerTime();
}

Routine Run(Ref<ui::Label> label, DateTime end) {
    while (end > ServerNow()) {
        label->SetText(Utils::FormatTime(end - ServerNow()));
        co_await Seconds(1);
    }
}

std::string SpinText(int secondsLeft, int secondsAtStart) {
    constexpr int kSecondsInAnHour = 3600;
    const TimeSpan left = TimeSpan::FromSeconds(std::max(secondsLeft, 0));
    // Without its days, a wait of a day and 16 s would read as 16 s.
    const std::string days = left.Days() > 0 ? fmt::format("{}d:", left.Days()) : "";
    // Chosen by the length at the start, so the hours don't vanish midway: a wait of 7200 s still
    // reads "00h:00m:59s" near its end.
    const std::string hours =
        secondsAtStart >= kSecondsInAnHour ? fmt::format("{:02}h:", left.Hours()) : "";
    return fmt::format("{}{}{:02}m:{:02}s", days, hours, left.Minutes(), left.Seconds());
}

}  // namespace game::countdown
