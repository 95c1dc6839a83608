#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of any `enum class`, both ways, with nothing to declare.
namespace engine::enums {

/// The values that are searched for names; specialise it for an enum that lies outside.
template <class E>
inline constexpr std::pair<int, int> kRange{-8, 160};

struct Member {
    int value;
    std::string name;
};

/// The members of one enum, in order of value. A trailing underscore is left off a name.
struct Table {
    std::vector<Member> members;

    /// Reads the names out of a function signature that lists every value from `first` on.
    static Table FromSignature(std::string_view signature, int first);
    std::string Name(int value) const;
    std::optional<int> Find(std::string_view name, bool ignoreCase) const;
};

template <auto... Values>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class E>
const Table& TableOf() {
    static constexpr int kFirst = kRange<E>.first;
    static const Table table = []<int... I>(std::integer_sequence<int, I...>) {
        return Table::FromSignature(Signature<static_cast<E>(kFirst + I)...>(), kFirst);
    }(std::make_integer_sequence<int, kRange<E>.second - kFirst>());
    return table;
}

/// The member's name, or the number when no member has that value.
template <class E>
std::string Name(E value) {
    return TableOf<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> Parse(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = TableOf<E>().Find(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> Values() {
    std::vector<E> values;
    for (const Member& member : TableOf<E>().members)
        values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine::enums
