#pragma once

#include <string_view>

namespace engine {

/// The qualified name of a type, which may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

}  // namespace engine
