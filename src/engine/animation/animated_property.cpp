/*
 * Finds what a track's name refers to on a node, and reads, mixes and writes it through one
 * four-number form. `Find` must come first: it settles the kind, the part and, for a component's
 * field, its reflected type and setter, and the other methods only switch on those. Number fields
 * with a matching setter go through text and the setter; those without one are copied in place.
 * References to the node and component are checked before use, because either may go away while
 * the property is held.
 */
#include "engine/animation/animated_property.h"

#include <cstring>

#include "engine/core/text.h"

namespace engine {
namespace {

/// 0 for a type that is not simply a row of floats.
int CountFloats(const reflect::Type& type) {
    using reflect::TypeOf;
    // Types are compared by address, which relies on `TypeOf` giving the same object for a type
    // each time.
    if (&type == &TypeOf<float>()) return 1;
    if (&type == &TypeOf<Vec2>()) return 2;
    if (&type == &TypeOf<Vec3>()) return 3;
    return &type == &TypeOf<Vec4>() || &type == &TypeOf<Color>() ? 4 : 0;
}

/// Takes a last ".x" or the like off the name, and gives its index.
std::optional<int> TakePart(std::string_view& name) {
    constexpr std::string_view kLetters = "xyzwrgba";
    if (name.size() < 3 || name[name.size() - 2] != '.') return std::nullopt;
    const size_t letter = kLetters.find(name.back());
    if (letter == std::string_view::npos) return std::nullopt;
    name.remove_suffix(2);
    // Both sets of letters fall on the same four places: "g" is at 5 and gives 1, just as "y"
    // does. "position.y" leaves "position" and 1.
    return static_cast<int>(letter) % Vec4::length();
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(Node& node, std::string_view name) {
    static constexpr std::pair<std::string_view, Kind> kOfNodes[] = {
        {"position", Kind::Position},
        {"orientation", Kind::Orientation},
        {"rotation", Kind::Euler},
        {"scale", Kind::Scale},
        {"active", Kind::Active}};
    AnimatedProperty property;
    property.node = &node;
    // The part has to come off first, or "position.x" would match no known name and
    // "Light.color.r" would give the member "color.r".
    property.part = TakePart(name).value_or(kWhole);
    for (const auto& [known, kind] : kOfNodes) {
        property.kind = kind;
        if (name == known) return property;
    }
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    if (!property.FindOnComponent(name.substr(0, dot), name.substr(dot + 1))) return std::nullopt;
    return property;
}

bool AnimatedProperty::FindOnComponent(std::string_view typeName, std::string_view member) {
    const registry::Entry* entry = registry::Find(typeName);
    if (!entry) return false;
    const reflect::Type& type = entry->type();
    for (const auto& candidate : node->Components()) {
        // The first component of exactly this type is taken; one of a derived type does not match.
        if (!component && &candidate->GetType() == &type) component = candidate.get();
    }
    if (!component) return false;
    // Tested before the fields, as it is a state of the component and needs no reflected field.
    if (member == "enabled") {
        kind = Kind::Enabled;
        return true;
    }
    field = type.FindField(member);
    if (!field || field->type().kind > reflect::Kind::Value) return false;
    numberCount = CountFloats(field->type());
    kind = numberCount > 0 ? Kind::Numbers : Kind::Text;
    // The field "color" looks for "SetColor". It is used only if its parameter has the field's own
    // type, as the value is handed over as text of that type.
    const reflect::Method* method =
        type.FindMethod("Set" + text::Upper(member.substr(0, 1)) + std::string(member.substr(1)));
    if (method && method->parameter && &method->parameter() == &field->type()) {
        setter = method->name;
    }
    return true;
}

void* AnimatedProperty::FieldAddress() const {
    // The cast to void* gives the start of the whole object, which may differ from the address of
    // its Component base. Callers must have checked that the component still exists.
    return field->In(dynamic_cast<void*>(component.Get()));
}

Vec4 AnimatedProperty::Read() const {
    const Vec4 whole = ReadWhole();
    // A single part is repeated in all four numbers, so that it is in `x`, where `Write` looks for
    // it.
    return part == kWhole ? whole : Vec4(whole[part]);
}

Vec4 AnimatedProperty::ReadWhole() const {
    Vec4 value;
    if (!node) return value;
    switch (kind) {
        case Kind::Position: return {node->LocalPosition(), 0};
        case Kind::Orientation: {
            const Quat rotation = node->LocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        case Kind::Euler: return {node->LocalEulerAngles(), 0};
        case Kind::Scale: return {node->LocalScale(), 0};
        case Kind::Numbers:
            if (component) std::memcpy(&value.x, FieldAddress(), numberCount * sizeof(float));
            return value;
        default: return value;
    }
}

void AnimatedProperty::Write(Vec4 value) const {
    Node* target = node.Get();
    if (!target) return;
    if (part != kWhole) {
        // A pitch beyond 90 degrees reads back as other angles, so the rest count as 0.
        const float number = value.x;
        // Writing the x angle alone clears y and z, so it has to come before any writes to those.
        // Other parts keep their neighbours.
        value = kind == Kind::Euler && part == 0 ? Vec4() : ReadWhole();
        value[part] = number;
    }
    switch (kind) {
        case Kind::Position: return target->SetLocalPosition(value);
        case Kind::Orientation:
            // Mixed or sampled quaternions are not of unit length, so they are normalised here.
            // The constructor takes w first.
            return target->SetLocalRotation(
                glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Kind::Euler: return target->SetLocalEulerAngles(value);
        case Kind::Scale: return target->SetLocalScale(value);
        case Kind::Numbers: return WriteNumbers(value);
        case Kind::Active: return target->SetActive(value.x != 0);
        case Kind::Enabled:
            if (component) component->SetEnabled(value.x != 0);
            return;
        case Kind::Text: return WriteText(text::Number(value.x));
    }
}

void AnimatedProperty::WriteNumbers(Vec4 value) const {
    if (!component) return;
    if (!setter.empty()) {
        const Color color = Color::FromVector(value);
        const bool isColor = &field->type() == &reflect::TypeOf<Color>();
        // The front of a Vec4 serves as a float, Vec2 or Vec3 as it stands; a Color is converted
        // first.
        const void* number = isColor ? static_cast<const void*>(&color) : &value;
        return WriteText(reflect::FormatText(field->type(), number));
    }
    std::memcpy(FieldAddress(), &value.x, numberCount * sizeof(float));
    node->MarkMoved();  // The field may be one that places the node.
}

// Meant for kinds that have a field. Without a setter the text is parsed straight into the field,
// and text that does not parse throws.
void AnimatedProperty::WriteText(const std::string& value) const {
    if (!component) return;
    if (!setter.empty()) {
        component->Call(setter, {value});
    } else if (!reflect::ParseText(field->type(), FieldAddress(), value)) {
        throw std::runtime_error(fmt::format("{} is no value for {}", value, field->name));
    }
}

Vec4 AnimatedProperty::Mix(Vec4 from, Vec4 to, float weight) const {
    // A quaternion and its negative are the same rotation; flipping one makes the mix go the short
    // way.
    if (kind == Kind::Orientation && glm::dot(from, to) < 0) from = -from;
    if (kind == Kind::Euler) {
        // Moves `from` by whole turns next to `to`: from 350 to 10 degrees becomes from -10 to 10,
        // and halfway is 0 instead of 180.
        for (int i = 0; i < Vec3::length(); ++i) from[i] = to[i] + math::DeltaAngle(to[i], from[i]);
    }
    return math::LerpUnclamped(from, to, weight);
}

}  // namespace engine
