#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace engine {

/// Makes a type a reflected value that is written as one text. A type with a static
/// `Parse(text)` that gives an optional, and a `ToString()`, needs no specialisation. It may also
/// have `std::string Problem() const`, which tells the scene check what is wrong with a value.
template <class T>
struct TextForm;

template <class T>
    requires requires(const T& value) {
        { T::Parse(std::string_view()) } -> std::same_as<std::optional<T>>;
        value.ToString();
    }
struct TextForm<T> {
    static std::optional<T> Parse(std::string_view text) { return T::Parse(text); }
    static std::string Format(const T& value) { return value.ToString(); }
};

/// Numbers between blanks; a single number fills every component.
template <glm::length_t N>
struct TextForm<glm::vec<N, float>> {
    static std::optional<glm::vec<N, float>> Parse(std::string_view text);
    static std::string Format(const glm::vec<N, float>& value);
};

/// Euler angles in degrees.
template <>
struct TextForm<Quat> {
    static std::optional<Quat> Parse(std::string_view text);
    static std::string Format(const Quat& value);
};

}  // namespace engine
