/*
 * Copies a node tree so that the copy refers to its own parts wherever the original referred to
 * its own. `CopyStructure` builds the nodes and components and records each pair in
 * `counterparts`. `Clone` makes a map of these, by which `Remap` redirects the references found
 * through reflection. Nothing here wakes the copy; that is left to a later `Refresh`.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/signal.h"

namespace engine {
namespace {

using reflect::Kind;
using CloneOf = std::unordered_map<const Object*, Object*>;

void Remap(Ref<Object>& reference, const CloneOf& clones) {
    // A target outside the copied tree has no entry and stays the same for both; an unset
    // reference stays unset.
    if (const auto found = clones.find(reference.Get()); found != clones.end())
        reference = found->second;
}

/// Points every reference inside a value at the clone of its target, where there is one.
void Remap(const reflect::Type& type, void* value, const CloneOf& clones) {
    switch (type.kind) {
        case Kind::Reference:
            if (const auto found = clones.find(type.target(value)); found != clones.end())
                type.point(value, found->second);
            break;
        case Kind::Wiring:
            for (WiredCall& call : *static_cast<std::vector<WiredCall>*>(type.item(value, 0))) {
                Remap(call.target, clones);
                if (call.argument) Remap(call.argument->object, clones);
            }
            break;
        case Kind::Record:
            for (const reflect::Field& field : type.fields)
                Remap(field.type(), field.In(value), clones);
            break;
        case Kind::List:
        case Kind::Map:
        case Kind::Optional:
            // Shared contents are left alone, since a rewrite would show through to their other
            // holders.
            if (type.shared) break;
            for (size_t i = 0; i < type.size(value); ++i)
                Remap(type.element(), type.item(value, i), clones);
            break;
        default: break;
    }
}

}  // namespace

void Lifecycle::CopyStructure(const Node& from, Node& to, Counterparts& counterparts) {
    counterparts.emplace_back(&from, &to);
    to.tag = from.tag;
    to.layer = from.layer;
    to.activeSelf = from.activeSelf;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    for (const auto& original : from.components) {
        const Component& source = *original;
        // `Attach` and not `Add`, which would refresh the component. `typeid` yields the dynamic
        // type, and `Get` throws if that is not registered.
        Component& copy = to.Attach(registry::Get(typeid(source)));
        copy.enabled = source.enabled;
        copy.executionOrder = source.executionOrder;
        // The `woken` and `started` flags are not taken over, so the copy goes through its own
        // `Awake` and `Start`.
        for (const reflect::Field& field : copy.type->fields) {
            field.type().assign(field.In(dynamic_cast<void*>(&copy)),
                                field.In(dynamic_cast<const void*>(&source)));
        }
        counterparts.emplace_back(&source, &copy);
    }
    for (const auto& child : from.children)
        CopyStructure(*child, to.AttachChild(child->name), counterparts);
}

Node& Lifecycle::Clone(const Node& original, Node& parent) {
    // Made apart, since the parent may lie inside the original.
    std::unique_ptr<Node> made(new Node);
    Node& clone = *made;
    clone.name = original.name + "(Clone)";
    Counterparts counterparts;
    CopyStructure(original, clone, counterparts);
    clone.parent = &parent;
    parent.children.push_back(std::move(made));

    // Needs the finished tree, as a field may point to a node copied after its owner. If A refers
    // to its child B and to C outside, the copy of A ends up with the copy of B and with C itself.
    const CloneOf clones(counterparts.begin(), counterparts.end());
    for (const auto& [from, to] : counterparts) {
        if (auto* copy = dynamic_cast<Component*>(to))
            Remap(*copy->type, dynamic_cast<void*>(copy), clones);
    }
    // A separate loop, so that all references are remapped before the first `OnCloned` can follow
    // one.
    for (const auto& [from, to] : counterparts) {
        if (auto* copy = dynamic_cast<Component*>(to)) {
            Guard(*copy, "OnCloned", [&] { copy->OnCloned(static_cast<const Component&>(*from)); });
        }
    }
    return clone;
}

}  // namespace engine
