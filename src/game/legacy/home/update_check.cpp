/*
 * Decides whether an offered version is worth a notice, comparing dotted versions number by
 * number. `ShouldNotify` rules out the cases that need no comparison, then `IsNewer` reads both
 * versions through `Parts`. A version that can't be read counts as not newer.
 */
#include "game/legacy/home/update_check.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/text.h"

namespace game {
namespace {

std::optional<std::vector<long long>> Parts(std::string_view version) {
    std::vector<long long> parts;
    for (const std::string& piece : engine::text::Split(engine::text::Trim(version), ".")) {
        long long value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The number must fill the whole piece, so "1.2b" gives no version at all rather than 1.2.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() ||
            value < 0)
            return std::nullopt;
        parts.push_back(value);
    }
    return parts;
}

}  // namespace

bool UpdateCheck::IsNewer(std::string_view code, std::string_view current) {
    const auto offered = Parts(code), installed = Parts(current);
    if (!offered || !installed) return false;
    const size_t length = std::max(offered->size(), installed->size());
    for (size_t i = 0; i < length; ++i) {
        // Missing parts count as 0, so "1.2" equals "1.2.0".
        const long long a = i < offered->size() ? (*offered)[i] : 0;
        const long long b = i < installed->size() ? (*installed)[i] : 0;
        // The first difference decides: "1.10" beats "1.9", as 10 > 9.
        if (a != b) return a > b;
    }
    return false;
}

bool UpdateCheck::ShouldNotify(std::string_view code, std::string_view current, bool updateLater) {
    if (updateLater || code.empty() || code == "-1") return false;
    return IsNewer(code, current);
}

}  // namespace game
