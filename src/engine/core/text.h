#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8. Nothing here depends on the locale; case is that of ASCII.
namespace engine::text {

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// For one path segment or form value of an address.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// These count characters, not bytes.
int Length(std::string_view text);
std::string Left(std::string_view text, int characters);

/// FNV-1a of the bytes: the same on every build and platform, for choices that a name makes and
/// that must not change from one build to the next.
uint32_t StableHash(std::string_view text);

/// The whole text must be the number, but for blanks around it and a leading plus.
std::optional<int> ToInt(std::string_view text);
std::optional<int64_t> ToLong(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

/// The shortest text that reads back as the same number: "1.1", "3".
std::string Number(float value);
std::string Number(double value);
/// By format: "N0", "N1" (with thousands commas), "F0", "F2", "D2", or a picture such as "00",
/// "0.00", "0.##" or "#,##0". Halves go away from zero.
std::string Number(double value, std::string_view format);

}  // namespace engine::text
