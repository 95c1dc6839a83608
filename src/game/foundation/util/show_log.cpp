/*
 * Wraps messages in rich-text tags for weight, colour and size and sends them to the log at info
 * level.
 */
#include "game/foundation/util/show_log.h"

#include "engine/core/log.h"
#include "game/prelude.h"

namespace game {

void ShowLog::Log(std::string_view msg) {
    log::Info("<B>{}</B>", msg);
}

void ShowLog::Log(std::string_view msg, LogColor color) {
    log::Info("<color=#{}><B>{}</B></color>", Get_Color(color), msg);
}

void ShowLog::Log(std::string_view msg, int fontSize) {
    // Sizes outside 5 to 25 are pulled to the nearer limit, so 40 becomes 25; the overload with a
    // colour allows up to 30.
    log::Info("<B><size={}>{}</size></B>", std::clamp(fontSize, 5, 25), msg);
}

void ShowLog::Log(std::string_view msg, int fontSize, LogColor color) {
    log::Info("<color=#{}> <B> <size={}>{}</size></B></color>", Get_Color(color),
              std::clamp(fontSize, 5, 30), msg);
}

// Writes two log entries: a fixed red line at size 30, then the message after its emoji.
void ShowLog::Log(std::string_view msg, Emoji emoji) {
    Log("ὠ2", 30, LogColor::Red);
    log::Info("<B>{}{}</B>", Get_Emoji(emoji), msg);
}

std::string_view ShowLog::Get_Color(LogColor color) {
    constexpr std::array kCodes{"FFFFFF", "FF0000", "FFF300", "00FF00", "0000FF"};
    const auto index = static_cast<size_t>(color);
    // Black is index 5, one past the five codes, and gets its "000000" from this fallback.
    return index < kCodes.size() ? kCodes[index] : "000000";
}

std::string_view ShowLog::Get_Emoji(Emoji emoji) {
    constexpr std::array kEmoji{"😱", "🤦", "🎉"};
    const auto index = static_cast<size_t>(emoji);
    return index < kEmoji.size() ? kEmoji[index] : "";
}

}  // namespace game
