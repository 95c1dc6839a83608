#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace drive {

/// The words of one line of a script, taken from the front. Whatever does not fit throws `Failure`.
class Arguments {
public:
    /// Blanks part the words, except in double quotes, where a backslash takes the next character
    /// as it stands. A word that starts with # begins a comment.
    explicit Arguments(std::string_view line);

    bool Empty() const { return words.empty(); }
    bool NextIsQuoted() const { return !Empty() && words.front().quoted; }
    bool NextIsNumber() const;

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return Empty() ? fallback : Number(); }
    /// Takes the next word if it is that one.
    bool Take(std::string_view word);
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    std::deque<Token> words;
};

}  // namespace drive
