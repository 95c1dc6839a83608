/*
 * Builds one `Type` for each reflected C++ type: a table of function pointers that lets code
 * without templates read, write and call through a `void*`. `TypeOf` makes it on first use through
 * `MakeType`, which picks a kind and lets the matching Describe function fill in the operations.
 * For a record, the macro's `Describe` hands each member to a `RecordTable`, which sorts fields
 * from methods. Element and field types are stored as getters and not as finished types, so a type
 * may contain itself.
 */
#pragma once

#include <array>
#include <bit>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/reflection_types.h"
#include "engine/core/text_form.h"
#include "for_each.h"

/// Lists a type's fields and the methods that are called by name. It comes last in the class.
///
/// Fields may be bool, int, int64_t, float, double, std::string, an enum class, Vec2/3/4, Quat,
/// Color, DateTime, json::Value, Asset, Ref, Signal, another reflected record, or a std::vector,
/// deque, array, optional, shared_ptr, map or OrderedMap of these (std::deque for a list of bool).
/// Methods are not overloaded and take nothing or one such value. A trailing underscore is left off
/// a name; other keys that are no identifiers go in
/// `static constexpr reflect::Rename kRenames[] = {{"twoX", "2x"}};`.
#define REFLECT(Self, ...) ORVANTA_REFLECT(Self, , __VA_ARGS__)

/// The same for a class whose base has reflected members of its own.
#define REFLECT_DERIVED(Self, Base, ...) ORVANTA_REFLECT(Self, Base::Describe(table);, __VA_ARGS__)

#define ORVANTA_REFLECT_MEMBER(Self, member) table.template Add<&Self::member>(#member);
// `Describe` takes any kind of table, so the list of members is written once. `Reflected` names
// the class itself, which shows whether a derived class has its own list or merely inherits one.
// It comes last without a semicolon, so that the use of the macro supplies it.
#define ORVANTA_REFLECT(Self, inherited, ...)                             \
public:                                                                   \
    template <class Table>                                                \
    static void Describe([[maybe_unused]] Table& table) {                 \
        inherited ORVANTA_EACH(ORVANTA_REFLECT_MEMBER, Self, __VA_ARGS__) \
    }                                                                     \
    using Reflected = Self

namespace engine::json {
class Value;
}

namespace engine::reflect {

// `member` is matched after the trailing underscore has gone: for a field `size_`, write `size`.
struct Rename {
    std::string_view member, key;
};

template <class T>
const Type& TypeOf();

/// What becomes of the result of a method that is called by name. A routine is started.
template <class Result>
struct CallResult {
    // The general case drops the result. A specialisation for a result type also receives the
    // object that the method ran on.
    static void Take(auto&, Result&&) {}
};

namespace detail {

// Left undefined, so a member function of an unsupported form fails to compile.
template <class>
struct MethodTraits;
template <class Result, class Class, class... Parameters>
struct MethodTraits<Result (Class::*)(Parameters...)> {
    static_assert(sizeof...(Parameters) <= 1, "a method called by name takes at most one value");

    // `Self` is the reflected class, while `Class` may be a base that declares the method. The
    // object must be passed as a pointer to `Self`, since a cast from `void*` adjusts nothing.
    template <class Self, auto kMethod>
    static Method Make(std::string_view name) {
        // Stays null for a method without a parameter; the fold below runs at most once.
        TypeGetter parameter = nullptr;
        ((parameter = &TypeOf<std::remove_cvref_t<Parameters>>), ...);
        return {name, parameter, [](void* object, [[maybe_unused]] const Argument& argument) {
                    Self& self = *static_cast<Self*>(object);
                    if constexpr (std::is_void_v<Result>) {
                        (self.*kMethod)(Read<std::remove_cvref_t<Parameters>>(argument)...);
                    } else {
                        CallResult<Result>::Take(
                            self,
                            (self.*kMethod)(Read<std::remove_cvref_t<Parameters>>(argument)...));
                    }
                }};
    }

    // The value starts out as `T{}`, and empty text leaves it so: an int parameter then receives
    // 0. An argument that doesn't fit throws here, before the method is entered.
    template <class T>
    static T Read(const Argument& argument) {
        T value{};
        ReadArgument(TypeOf<T>(), &value, argument);
        return value;
    }
};
template <class Result, class Class, class... Parameters>
struct MethodTraits<Result (Class::*)(Parameters...) const>
    : MethodTraits<Result (Class::*)(Parameters...)> {};

template <class Self>
struct RecordTable {
    Type& type;

    template <auto kMember>
    void Add(std::string_view name) {
        if constexpr (std::is_member_function_pointer_v<decltype(kMember)>) {
            type.methods.push_back(
                MethodTraits<decltype(kMember)>::template Make<Self, kMember>(name));
        } else {
            AddField(name, kMember);
        }
    }

    // `Class` may be a base of `Self`. The cast makes the offset count from the start of the whole
    // object, which is the address that a field is later read from.
    template <class Value, class Class>
    void AddField(std::string_view name, Value Class::* member) {
        // In the Itanium ABI a pointer to a data member is the member's offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Value Self::*>(member));
        // The getter is passed uncalled. Calling it here would, for a record that holds a list of
        // itself, re-enter the static that is still being built.
        type.AddField(name, &TypeOf<Value>, offset);
    }
};

// Unchecked: the caller must know that the pointer came from a `T`.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
void DescribeRecord(Type& type) {
    // A derived class inherits its base's `Reflected` and `Describe`; without this test it would
    // be described as the base, its own fields left out.
    static_assert(std::is_same_v<typename T::Reflected, T>, "the type needs a REFLECT of its own");
    type.kind = Kind::Record;
    RecordTable<T> table{type};
    T::Describe(table);
    if constexpr (requires { T::kRenames; }) {
        // Must follow `Describe`, because renaming only touches fields that are already in the
        // list.
        for (const Rename& rename : T::kRenames) type.RenameField(rename.member, rename.key);
    }
    if constexpr (requires(T& record) { record.AfterRead(); }) {
        type.afterRead = [](void* record) { As<T>(record).AfterRead(); };
    }
}

template <class T>
void DescribeValue(Type& type) {
    type.kind = Kind::Value;
    type.format = [](const void* value) { return TextForm<T>::Format(As<T>(value)); };
    type.parse = [](void* value, std::string_view text) {
        std::optional<T> parsed = TextForm<T>::Parse(text);
        // Text that doesn't parse leaves the old value in place.
        if (parsed) As<T>(value) = std::move(*parsed);
        return parsed.has_value();
    };
    if constexpr (requires(const T& value) { value.Problem(); }) {
        type.problem = [](const void* value) { return As<T>(value).Problem(); };
    }
}

template <class T>
void DescribeReference(Type& type) {
    using Target = T::Target;
    // The casts below need the complete type, which a `Ref` that is only held does not.
    static_assert(sizeof(Target) > 0, "include the header of every type that a Ref field names");
    type.kind = Kind::Reference;
    type.name = TypeName<Target>();
    type.required = std::is_same_v<T, Ref<Target>>;
    // A cross cast, as the target may be an interface that doesn't derive from `Object`.
    type.target = [](const void* ref) { return dynamic_cast<Object*>(As<T>(ref).Get()); };
    type.point = [](void* ref, Object* object) {
        auto* target = dynamic_cast<Target*>(object);
        // Null unsets the reference and counts as success; an object of another type changes
        // nothing and reports false.
        if (target || !object) As<T>(ref) = T(target);
        return target || !object;
    };
}

// Treated as a container of no or one item, so the index is ignored. `item` dereferences the
// holder and may be called only when `size` gives 1.
template <class T>
void DescribeOptional(Type& type) {
    using Item = std::remove_cvref_t<decltype(*std::declval<T>())>;
    constexpr bool kShared = std::is_same_v<T, std::shared_ptr<Item>>;
    type.kind = Kind::Optional;
    type.shared = kShared;
    type.element = &TypeOf<Item>;
    type.size = [](const void* holder) -> size_t { return As<T>(holder) ? 1 : 0; };
    type.clear = [](void* holder) { As<T>(holder).reset(); };
    type.item = [](void* holder, size_t) -> void* { return &*As<T>(holder); };
    type.add = [](void* holder, size_t, std::string_view) -> void* {
        if constexpr (kShared) {
            // A fresh object, so others that share the old one keep it unchanged.
            return (As<T>(holder) = std::make_shared<Item>()).get();
        } else {
            return &*(As<T>(holder) = Item{});
        }
    };
}

template <class T>
void DescribeMap(Type& type) {
    using Key = T::key_type;
    type.kind = Kind::Map;
    type.element = &TypeOf<typename T::mapped_type>;
    type.size = [](const void* map) { return As<T>(map).size(); };
    type.clear = [](void* map) { As<T>(map).clear(); };
    type.item = [](void* map, size_t i) -> void* {
        // Steps from the beginning on each call, which takes linear time in a std::map.
        return &std::next(As<T>(map).begin(), i)->second;
    };
    type.key = [](const void* map, size_t i) {
        return FormatText(TypeOf<Key>(), &std::next(As<T>(map).begin(), i)->first);
    };
    type.add = [](void* map, size_t, std::string_view text) -> void* {
        Key key{};
        // A key that doesn't parse gives null and adds nothing. One that is already present gives
        // its existing value, not a second entry.
        return ParseText(TypeOf<Key>(), &key, text) ? &As<T>(map)[key] : nullptr;
    };
}

template <class T>
void DescribeList(Type& type) {
    type.kind = Kind::List;
    type.element = &TypeOf<typename T::value_type>;
    type.size = [](const void* list) { return As<T>(list).size(); };
    // Assigned and not cleared, because a std::array has no `clear`; its items go back to their
    // defaults instead.
    type.clear = [](void* list) { As<T>(list) = T{}; };
    // Needs a real element to point at, which std::vector<bool> doesn't have.
    type.item = [](void* list, size_t i) -> void* { return &As<T>(list)[i]; };
    type.add = [](void* list, [[maybe_unused]] size_t i, std::string_view) -> void* {
        // Having `clear` marks a list that can grow; there the index is unused, and adding may
        // move the earlier items. A std::array hands out its own places instead: with three items,
        // index 2 gives the last and index 3 gives null.
        if constexpr (requires(T& growing) { growing.clear(); }) {
            return &As<T>(list).emplace_back();
        } else {
            return i < As<T>(list).size() ? &As<T>(list)[i] : nullptr;
        }
    };
}

// The order of the tests matters, since a type can pass several: strings and maps also have
// `begin`, so they must be caught before the list. Specific types come first and the loosest test
// last.
template <class T>
Type MakeType() {
    Type type{.name = TypeName<T>()};
    // Objects can't be copied, so `assign` is left unset for them.
    if constexpr (!std::is_base_of_v<Object, T>) {
        type.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
    }
    if constexpr (std::is_same_v<T, bool>)
        type.kind = Kind::Bool;
    else if constexpr (std::is_same_v<T, int>)
        type.kind = Kind::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
        type.kind = Kind::Long;
    else if constexpr (std::is_same_v<T, float>)
        type.kind = Kind::Float;
    else if constexpr (std::is_same_v<T, double>)
        type.kind = Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        type.kind = Kind::String;
    else if constexpr (std::is_same_v<T, json::Value>)
        type.kind = Kind::Json;
    else if constexpr (std::is_enum_v<T>) {
        // Enum values are read through a `void*` as ints, which another size would break.
        static_assert(sizeof(T) == sizeof(int), "a reflected enum has the size of an int");
        type.kind = Kind::Enum;
        type.members = &enums::TableOf<T>;
    } else if constexpr (requires { typename T::Reflected; })
        DescribeRecord<T>(type);
    else if constexpr (requires { T::DescribeWiring(type); })
        T::DescribeWiring(type);
    else if constexpr (requires { typename T::Target; })
        DescribeReference<T>(type);
    else if constexpr (requires { sizeof(TextForm<T>); })
        DescribeValue<T>(type);
    else if constexpr (requires { typename T::mapped_type; })
        DescribeMap<T>(type);
    else if constexpr (requires(T& holder) { holder.reset(); })
        DescribeOptional<T>(type);
    else if constexpr (requires(T& list) { list.begin(); })
        DescribeList<T>(type);
    else
        static_assert(false, "this type can't be reflected: does it lack a REFLECT?");
    return type;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // Built once, so every caller in the program gets the same object and may keep its address.
    static const Type type = detail::MakeType<T>();
    return type;
}

}  // namespace engine::reflect
