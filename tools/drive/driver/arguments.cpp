/*
 * Splits a script line into words up front, then hands them out from the front while the commands
 * check their form. `Word` and `Number` remove what they return. The quoted flag stays with a
 * word, so that quotes can keep it from being read as a keyword or a number.
 */
#include "drive/driver/arguments.h"

#include "drive/driver/stepped_game.h"
#include "engine/core/text.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// From the opening quote at `at`, which ends up past the closing one.
std::string ReadQuoted(std::string_view line, size_t& at) {
    std::string text;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        text += line[at];
    }
    // At the line's end the quote is still open; otherwise the same step passes the closing one.
    if (at++ == line.size()) throw Failure("a quote is not closed");
    return text;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    size_t at = 0;
    while ((at = line.find_first_not_of(kBlanks, at)) != line.npos && line[at] != '#') {
        if (line[at] == '"') {
            words.push_back({ReadQuoted(line, at), true});
        } else {
            // For the last word `at` may become npos: `substr` cuts the length to what is left,
            // and the next search finds nothing.
            const size_t start = std::exchange(at, line.find_first_of(kBlanks, at));
            words.push_back({std::string(line.substr(start, at - start))});
        }
    }
}

bool Arguments::NextIsNumber() const {
    return !Empty() && !NextIsQuoted() && engine::text::ToFloat(words.front().text);
}

std::string Arguments::Word() {
    if (Empty()) throw Failure("the command needs more");
    std::string word = std::move(words.front().text);
    words.pop_front();
    return word;
}

float Arguments::Number() {
    // With no words left, `Word` throws its own message first.
    if (!NextIsNumber()) throw Failure(fmt::format("\"{}\" is not a number", Word()));
    return *engine::text::ToFloat(Word());
}

bool Arguments::Take(std::string_view word) {
    if (Empty() || NextIsQuoted() || words.front().text != word) return false;
    words.pop_front();
    return true;
}

void Arguments::ExpectEnd() const {
    if (!Empty()) throw Failure(fmt::format("\"{}\" is one word too many", words.front().text));
}

}  // namespace drive
