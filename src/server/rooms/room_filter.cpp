/*
 * Turns a random join's filter text into queries made of bounded terms, and tests a room's
 * properties against them. Parse walks the text once through a Scanner, whose remaining view is
 * the only parsing state, and one malformed term rejects the whole text. Matches and Pins both go
 * by Compare, whose unordered result fails each bound test, so a value of the wrong sort is a
 * mismatch and not an error.
 */
#include "server/rooms/room_filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <compare>

namespace server {
namespace {

using protocol::RoomValue;

// A search looks through its lobby's rooms once per query, so this bounds the cost of one search.
constexpr std::size_t kMaxQueries = 4;
constexpr std::size_t kMaxFilterLength = 1024;

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() {
        SkipBlanks();
        return rest.empty();
    }

    // Tests a bare prefix with no word boundary, and consumes nothing but blanks when it fails, so
    // ParseTerm can try one operator after another.
    bool Take(std::string_view token) {
        SkipBlanks();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    std::string Name() {
        SkipBlanks();
        std::string name;
        while (!rest.empty() && std::isalnum(static_cast<unsigned char>(rest.front()))) {
            name += rest.front();
            rest.remove_prefix(1);
        }
        return name;
    }

    // Takes a leading minus but no plus; a number too large for an int gives none.
    std::optional<RoomValue> Integer() {
        SkipBlanks();
        int number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) return std::nullopt;
        rest.remove_prefix(end - rest.data());
        return number;
    }

    // For 'it''s' the first pass takes "it" and sees a second quote, so it adds one and goes on;
    // the next takes "s" and returns it's. A text that is never closed gives none.
    std::optional<RoomValue> Value() {
        if (!Take("'")) return Integer();
        std::string text;
        for (std::size_t quote; (quote = rest.find('\'')) != rest.npos;) {
            text += rest.substr(0, quote);
            rest.remove_prefix(quote + 1);
            if (!rest.starts_with('\'')) return text;
            text += '\'';  // A doubled quote stands for itself.
            rest.remove_prefix(1);
        }
        return std::nullopt;
    }

private:
    // The search gives npos when only blanks are left, and removing more than the size is
    // undefined, hence the min.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    std::string_view rest;
};

std::optional<RoomFilter::Term> ParseTerm(Scanner& scanner) {
    RoomFilter::Term term{.property = scanner.Name()};
    if (scanner.Take(">=")) {
        term.least = scanner.Value();
    } else if (scanner.Take("<=")) {
        term.most = scanner.Value();
    } else if (scanner.Take("=")) {
        term.least = term.most = scanner.Value();
    } else if (scanner.Take("BETWEEN")) {
        term.least = scanner.Integer();
        if (scanner.Take("AND")) term.most = scanner.Integer();
        // Both bounds are needed here, as the check below would accept a single one.
        if (!term.least || !term.most) return std::nullopt;
    }
    if (term.property.empty() || (!term.least && !term.most)) return std::nullopt;
    return term;
}

std::optional<double> AsNumber(const RoomValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) return *real;
    return std::nullopt;
}

/// Unordered for values of different sorts.
std::partial_ordering Compare(const RoomValue& a, const RoomValue& b) {
    // Whole and real numbers compare by value, so 2 equals 2.0 although their variant indexes
    // differ.
    if (AsNumber(a) && AsNumber(b)) return *AsNumber(a) <=> *AsNumber(b);
    return a.index() == b.index() ? a <=> b : std::partial_ordering::unordered;
}

}  // namespace

bool RoomFilter::Query::Matches(const protocol::RoomProperties& properties,
                                const std::vector<std::string>& visibleNames) const {
    return std::ranges::all_of(terms, [&](const Term& term) {
        const auto found = properties.find(term.property);
        return found != properties.end() && std::ranges::count(visibleNames, term.property) > 0 &&
               (!term.least || Compare(found->second, *term.least) >= 0) &&
               (!term.most || Compare(found->second, *term.most) <= 0);
    });
}

// One term must hold both bounds: "C0 BETWEEN 5 AND 5" pins 5, but "C0 >= 5 AND C0 <= 5" does not,
// being two terms.
bool RoomFilter::Query::Pins(std::string_view property, const protocol::RoomValue& value) const {
    return std::ranges::any_of(terms, [&](const Term& term) {
        return term.property == property && term.least && term.most &&
               Compare(value, *term.least) == 0 && Compare(value, *term.most) == 0;
    });
}

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text) {
    if (text.size() > kMaxFilterLength) return std::nullopt;
    Scanner scanner(text);
    if (scanner.AtEnd()) return RoomFilter{.queries = {Query{}}};

    RoomFilter filter;
    do {
        Query& query = filter.queries.emplace_back();
        do {
            auto term = ParseTerm(scanner);
            if (!term) return std::nullopt;
            query.terms.push_back(std::move(*term));
        } while (scanner.Take("AND"));
    } while (scanner.Take(";"));
    // Text left over after the last term, as in "C0 = 1 C1 = 2", fails here.
    if (!scanner.AtEnd() || filter.queries.size() > kMaxQueries) return std::nullopt;
    return filter;
}

}  // namespace server
