/*
 * Counts reported errors, keeps the text of the latest, and passes each to the log and then to the
 * listener.
 */
#include "engine/core/errors.h"

#include "engine/core/log.h"

namespace engine::errors {
namespace {

int count = 0;
std::string last;
std::function<void(std::string_view, std::string_view)> reporter;

}  // namespace

void Report(std::string_view where, std::string_view what) {
    ++count;
    // Count and text are updated first, so a listener can already read them.
    last = fmt::format("{}: {}", where, what);
    log::Write(log::Level::Error, last);
    if (reporter) reporter(where, what);
}

int Count() {
    return count;
}

std::string Last() {
    return last;
}

// The listener stays installed.
void Reset() {
    count = 0;
    last.clear();
}

void SetListener(std::function<void(std::string_view, std::string_view)> listener) {
    reporter = std::move(listener);
}

}  // namespace engine::errors
