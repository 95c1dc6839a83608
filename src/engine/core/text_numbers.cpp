/*
 * Turns texts into numbers and numbers into texts. The four readers share ParseNumber, which
 * accepts a text only as a whole. Formatted output first has ReadLayout reduce the format to digit
 * counts, then rounds to a whole number and places point, commas and sign by hand.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine::text {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes no leading plus, so one is skipped. In "+-5" it is kept, which makes the
    // parse fail.
    const char* first = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-"));
    const char* last = trimmed.data() + trimmed.size();
    T value{};
    const auto [end, error] = std::from_chars(first, last, value);
    // A leftover as in "12px" fails, and so do overflow and the "inf" and "nan" that from_chars
    // accepts.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Layout {
    size_t wholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
    bool commas = false;
};

Layout ReadLayout(std::string_view format) {
    const char letter = format.empty() ? 'D' : Upper(format).front();
    if (letter == 'N' || letter == 'F' || letter == 'D') {
        // A bare "N" or "F" means two decimals, a bare "D" or an empty format one digit.
        const size_t digits = format.size() > 1 ? ToInt(format.substr(1)).value_or(0)
                              : letter == 'D'   ? 1
                                                : 2;
        return letter == 'D' ? Layout{digits} : Layout{1, digits, digits, letter == 'N'};
    }
    const size_t point = std::min(format.find('.'), format.size());
    const std::string_view whole = format.substr(0, point);
    const std::string_view fraction = format.substr(std::min(point + 1, format.size()));
    // "#,##0.0#" gives one whole digit, one to two decimals, and commas.
    return {static_cast<size_t>(std::ranges::count(whole, '0')),
            static_cast<size_t>(std::ranges::count(fraction, '0')), fraction.size(),
            Contains(whole, ",")};
}

}  // namespace

std::optional<int> ToInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ToLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ToFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ToDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

// Has its own overload because 1.1f widened to double would print the extra digits of its inexact
// value.
std::string Number(float value) {
    return fmt::format("{}", value);
}
std::string Number(double value) {
    return fmt::format("{}", value);
}

std::string Number(double value, std::string_view format) {
    if (!std::isfinite(value)) return Number(value);
    const Layout layout = ReadLayout(format);
    const double scaled = std::round(std::abs(value) * std::pow(10.0, layout.mostDecimals));
    // Zero padding guarantees a digit before the point: 0.05 as "F2" scales to 5, becomes "005"
    // and splits into "0" and "05".
    const std::string digits = fmt::format(
        "{:0{}.0f}", scaled, layout.mostDecimals + std::max<size_t>(layout.wholeDigits, 1));

    std::string whole = digits.substr(0, digits.size() - layout.mostDecimals);
    std::string fraction = digits.substr(whole.size());
    while (fraction.size() > layout.leastDecimals && fraction.back() == '0') fraction.pop_back();
    for (int at = static_cast<int>(whole.size()) - 3; layout.commas && at > 0; at -= 3)
        whole.insert(at, ",");
    // The sign is dropped when rounding leaves zero, so -0.001 as "F2" is "0.00".
    return (value < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace engine::text
