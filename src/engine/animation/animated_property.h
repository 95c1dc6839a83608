#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// One thing on a node that a track can change, seen as up to four numbers or else as a text.
/// Once its node or component is gone, writing does nothing.
class AnimatedProperty {
public:
    /// `name` as in a track. None when the node has no such property.
    static std::optional<AnimatedProperty> Find(Node& node, std::string_view name);

    /// Otherwise it switches at each key.
    bool Blends() const { return kind < Kind::Active; }
    bool IsText() const { return kind == Kind::Text; }

    Vec4 Read() const;
    void Write(Vec4 value) const;
    void WriteText(const std::string& value) const;
    Vec4 Mix(Vec4 from, Vec4 to, float weight) const;

private:
    enum class Kind { Position, Orientation, Euler, Scale, Numbers, Active, Enabled, Text };
    static constexpr int kWhole = -1;

    bool FindOnComponent(std::string_view typeName, std::string_view member);
    void* FieldAddress() const;
    Vec4 ReadWhole() const;
    void WriteNumbers(Vec4 value) const;

    Kind kind = Kind::Position;
    Ref<Node> node;
    /// Which one of the numbers is meant.
    int part = kWhole;

    Ref<Component> component;
    const reflect::Field* field = nullptr;
    /// How many floats the field is made of.
    int numberCount = 0;
    /// The method that writes the field, if there is one.
    std::string_view setter;
};

}  // namespace engine
