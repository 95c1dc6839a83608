/*
 * Reads and writes vectors and rotations as blank-separated numbers. The vector forms split with
 * text::Words and convert with text::ToFloat and text::Number, and the rotation form goes through
 * the Vec3 one, adding only the conversion to and from Euler angles.
 */
#include "engine/core/text_form.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {

template <glm::length_t N>
std::optional<glm::vec<N, float>> TextForm<glm::vec<N, float>>::Parse(std::string_view text) {
    const std::vector<std::string> words = text::Words(text);
    // Also rejects blank text, which would make the remainder below divide by zero.
    if (words.size() != 1 && words.size() != N) return std::nullopt;
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) {
        const std::optional<float> number = text::ToFloat(words[i % words.size()]);
        if (!number) return std::nullopt;
        vector[i] = *number;
    }
    return vector;
}

template <glm::length_t N>
std::string TextForm<glm::vec<N, float>>::Format(const glm::vec<N, float>& value) {
    std::string out = text::Number(value[0]);
    for (int i = 1; i < N; ++i) out += " " + text::Number(value[i]);
    return out;
}

// The templates are defined in this file, so other files can link only to the sizes instantiated
// here.
template struct TextForm<Vec2>;
template struct TextForm<Vec3>;
template struct TextForm<Vec4>;

std::optional<Quat> TextForm<Quat>::Parse(std::string_view text) {
    const std::optional<Vec3> degrees = TextForm<Vec3>::Parse(text);
    return degrees ? std::optional(math::Euler(*degrees)) : std::nullopt;
}

std::string TextForm<Quat>::Format(const Quat& value) {
    return TextForm<Vec3>::Format(math::EulerAngles(value));
}

}  // namespace engine
