/*
 * Turns times and prices into the short texts on kit-bag slots, and works out the price of opening
 * early. The functions keep no state.
 */
#include "game/cards/kit_bags/kitbag_texts.h"

#include "engine/core/text.h"

namespace game {

namespace kitbag_texts {

std::string SecondsToTime(int seconds) {
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    std::string time;
    if (hours > 0) time += fmt::format("{}h", hours);
    if (minutes > 0) time += fmt::format("{}{}m", hours > 0 ? ":" : "", minutes);
    if (rest > 0) time += fmt::format("{}{}s", minutes > 0 ? ":" : "", rest);
    return time;
}

std::string LockedTime(TimeSpan span) {
    if (span.TotalHours() >= 1) return text::Number(span.TotalHours()) + "h";
    if (span.TotalMinutes() >= 1) return text::Number(span.TotalMinutes()) + "m";
    return text::Number(span.TotalSeconds()) + "s";
}

std::string Countdown(TimeSpan left) {
    std::string time;
    if (left.TotalHours() >= 1) time += fmt::format("{:02}:", left.Hours());
    // Tests the total, not the minutes part, so a zero in the middle is kept: 2 h 0 min 9 s gives
    // "02:00:09".
    if (left.TotalMinutes() >= 1) time += fmt::format("{:02}:", left.Minutes());
    return time + fmt::format("{:02}", left.Seconds());
}

std::string Price(const KitbagSlot& slot) {
    constexpr int kCoinIcon = 2, kGemIcon = 3;
    return fmt::format("<sprite={}>{}", slot.CostsCoins() ? kCoinIcon : kGemIcon,
                       slot.unlockNowAmount);
}

int UnlockNowPrice(TimeSpan left, int totalSeconds, int fullPrice) {
    // Avoids a division by zero for a bag without a waiting time.
    if (totalSeconds <= 0) return 1;
    const float share = static_cast<float>(left.TotalSeconds()) / static_cast<float>(totalSeconds);
    // With 1800 of 3600 seconds left and a full price of 100, the share is 0.5 and the price 51.
    // The added 1 keeps it above zero as the time runs out.
    return math::TruncateToInt(share * static_cast<float>(fullPrice)) + 1;
}

}  // namespace kitbag_texts

}  // namespace game
