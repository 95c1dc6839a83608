/*
 * Takes the time from the Date header of a web server's answer, or from the device's clock if that
 * fails, and keeps it as local-time text. GetNetTime sets the text, then starts the routine that
 * advances it.
 */
#include "game/foundation/util/time_manager.h"

#include "engine/core/text.h"
#include "platform/http/http_client.h"
#include "protocol/settings.h"

namespace game {
namespace {

/// Reads "Sun, 01 Mar 2026 09:30:00 GMT".
std::optional<DateTime> ParseHttpDate(std::string_view header) {
    const std::vector<std::string> words = text::Words(header);
    if (words.size() != 6 || words[5] != "GMT") return std::nullopt;
    for (int month = 1; month <= 12; ++month) {
        // Finds the month's number by formatting each month's short name: "Mar" matches at 3, and
        // the example gives "2026-03-01T09:30:00Z".
        if (DateTime::From({.month = month}).Format("MMM") != words[2]) continue;
        return DateTime::Parse(fmt::format("{}-{:02}-{}T{}Z", words[3], month, words[1], words[4]));
    }
    return std::nullopt;
}

}  // namespace

REGISTER(TimeManager);

void TimeManager::GetNetTime() {
    const platform::HttpResponse response =
        platform::HttpClient::SendBlocking({.url = protocol::Settings::Current().timeUrl});
    const std::optional<DateTime> now = ParseHttpDate(response.Header("date"));
    if (!now) log::Warning("No network time: {}", response.Problem());
    _currentTimeFromServer = now.value_or(Time::Utc()).ToLocal().ToString();
    // Without this a second call would leave two routines writing the same text.
    TimerCoroutine.Stop();
    TimerCoroutine = StartRoutine(StartDateTimeCoroutine());
}

Routine TimeManager::StartDateTimeCoroutine() {
    // Starts from the text that GetNetTime has just set, so that must come first.
    DateTime now = DateTime::Parse(_currentTimeFromServer).value_or(Time::Utc().ToLocal());
    for (;;) {
        now = now.AddSeconds(1);
        _currentTimeFromServer = now.ToString();
        co_await RealSeconds(1);
    }
}

}  // namespace game
