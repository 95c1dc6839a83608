#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/ref.h"

/// The run-time tables that REFLECT builds. Only the engine's readers and writers look inside.
namespace engine::reflect {

struct Type;
/// Types are reached through a function, so that a record can hold a list of itself.
using TypeGetter = const Type& (*)();

enum class Kind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Enum,
    Json,
    Value,  ///< Has a `TextForm`.
    Record,
    List,
    Map,
    Optional,
    Reference,
    Wiring,  ///< The scene-wired calls of a `Signal`.
};

/// What a call by name passes to a method that takes a parameter.
struct Argument {
    std::string text;
    Ref<Object> object;
};

struct Field {
    std::string_view name;
    TypeGetter type;
    std::ptrdiff_t offset;

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }
};

struct Method {
    std::string_view name;
    /// Null for a method without a parameter.
    TypeGetter parameter;
    /// Throws when the argument does not fit the parameter.
    void (*call)(void* object, const Argument& argument);
};

struct Type {
    Kind kind;
    std::string_view name;
    /// Null for an object, which is copied field by field.
    void (*assign)(void* to, const void* from) = nullptr;

    // Enum and Value.
    const enums::Table& (*members)() = nullptr;
    bool (*parse)(void* value, std::string_view text) = nullptr;
    std::string (*format)(const void* value) = nullptr;
    std::string (*problem)(const void* value) = nullptr;

    // List, Map and Optional.
    TypeGetter element = nullptr;
    size_t (*size)(const void* container) = nullptr;
    void (*clear)(void* container) = nullptr;
    void* (*item)(void* container, size_t index) = nullptr;
    /// Makes item number `index`, under `key` in a map. Null when there is no room or a bad key.
    void* (*add)(void* container, size_t index, std::string_view key) = nullptr;
    std::string (*key)(const void* container, size_t index) = nullptr;
    /// Copies of the container share its item.
    bool shared = false;

    // Reference.
    Object* (*target)(const void* reference) = nullptr;
    /// Fails, changing nothing, when the object is of another type. Null always succeeds.
    bool (*point)(void* reference, Object* object) = nullptr;
    bool required = false;

    // Record.
    std::vector<Field> fields;
    std::vector<Method> methods;
    void (*afterRead)(void* object) = nullptr;

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    void AddField(std::string_view fieldName, TypeGetter type, std::ptrdiff_t offset);
    void RenameField(std::string_view from, std::string_view to);
};

/// For the kinds from Bool to Value. Parsing takes an enum by name or number.
bool ParseText(const Type& type, void* value, std::string_view text);
std::string FormatText(const Type& type, const void* value);
/// Fills a method's parameter. Throws when the argument does not fit; an empty one leaves it alone.
void ReadArgument(const Type& type, void* value, const Argument& argument);

}  // namespace engine::reflect
