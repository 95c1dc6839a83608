/*
 * Resolves the textual references of a scene: single references, lists of them and wired calls.
 * ReadSpecial receives a value's text during the second pass and picks the reader by the kind of
 * its type. Targets in the scene are searched for from `reading`, the node whose component is
 * being filled, so ReadFields must have set that and the finder. What cannot be found goes through
 * Dangling, which depends on the chosen mode, while malformed text is reported in every mode.
 */
#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

using reflect::Kind;

constexpr std::string_view kPrefabScheme = "prefab:";

/// Points a reference at the node, or at its `ordinal`th component that fits.
bool PointAt(const reflect::Type& type, void* reference, Node& node, int ordinal = 1) {
    if (type.point(reference, &node)) return true;
    for (const auto& component : node.Components()) {
        // Each fitting component overwrites the reference until the count reaches 0: with an
        // ordinal of 2 the first fit leaves 1 and the second returns. If there are too few, the
        // reference is cleared below, so that it does not keep an earlier fit.
        if (type.point(reference, component.get()) && --ordinal == 0) return true;
    }
    type.point(reference, nullptr);
    return false;
}

Component* ComponentWhere(const Node& node, const auto& fits) {
    const auto found =
        std::ranges::find_if(node.Components(), [&](const auto& c) { return fits(c->GetType()); });
    return found == node.Components().end() ? nullptr : found->get();
}

}  // namespace

bool SceneBuilder::ReadSpecial(const reflect::Type& type, void* object, std::string_view text,
                               const xml::Element& where) {
    if (type.kind == Kind::Reference) {
        // Noted before resolving, so that CheckWired does not report a failed reference again.
        mentioned.insert(object);
        if (!Point(type, object, text))
            Dangling(where, fmt::format("\"{}\" finds no {}", text, type.name));
    } else if (type.kind == Kind::List && type.element().kind == Kind::Reference) {
        ReadReferences(type, object, text, where);
    } else if (type.kind == Kind::Wiring) {
        auto& calls = *static_cast<std::vector<WiredCall>*>(type.item(object, 0));
        calls.clear();
        // Calls are separated by ";". One that cannot be read is left out and the others are kept.
        for (const std::string& piece : text::Split(text, ";")) {
            if (text::IsBlank(piece) || piece == "none") continue;
            if (auto call = ReadCall(text::Trim(piece), where)) calls.push_back(std::move(*call));
        }
    } else {
        // Other types are not handled here, and false tells the caller so.
        return false;
    }
    return true;
}

void SceneBuilder::Dangling(const xml::Element& where, const std::string& message) {
    if (references != References::Ignored) Problem(where, message);
}

bool SceneBuilder::Point(const reflect::Type& type, void* reference, std::string_view text) {
    if (text.empty() || text == "none") return type.point(reference, nullptr);
    // In "@Hud/Score#2" the hash is at 10, so the path is the 9 characters "Hud/Score" and the
    // ordinal is 2. Without a hash the text's length takes its place and the ordinal is 1, as it
    // is when no number follows the hash.
    const size_t hash = std::min(text.find('#'), text.size());
    const int ordinal = hash < text.size() ? text::ToInt(text.substr(hash + 1)).value_or(1) : 1;
    const auto fits = [&](Node& node) { return PointAt(type, reference, node, ordinal); };

    Node* node = nullptr;
    if (text == "auto")
        node = finder->Nearest(*reading, fits);
    else if (text.starts_with(kPrefabScheme))
        node = LoadPrefab(text.substr(kPrefabScheme.size())).Get();
    else if (text.starts_with('@'))
        node = finder->Find(*reading, text.substr(1, hash - 1), fits);
    // The search used `fits` as its test, and each test writes to the reference. A node tried
    // after the chosen one may have changed or cleared it, so it is pointed once more at the
    // result.
    return node && fits(*node);
}

void SceneBuilder::ReadReferences(const reflect::Type& type, void* list, std::string_view text,
                                  const xml::Element& where) {
    const reflect::Type& element = type.element();
    size_t count = 0;
    const auto add = [&] {
        void* item = type.add(list, count++, {});
        if (!item) Problem(where, fmt::format("\"{}\" has too many items", text));
        return item;
    };
    // Cleared even for blank text or "none", so the new text replaces the old items and does not
    // add to them.
    type.clear(list);
    if (text::IsBlank(text) || text == "none") return;

    for (const std::string& untrimmed : text::Split(text, ",")) {
        const std::string piece = text::Trim(untrimmed);
        if (!piece.ends_with("/*")) {
            if (void* item = add()) ReadSpecial(element, item, piece, where);
            continue;
        }
        const Node* parent =
            finder->Find(*reading, piece.substr(1, piece.size() - 3), [](Node&) { return true; });
        const size_t before = count;
        for (const Ref<Node>& child : parent ? parent->Children() : std::vector<Ref<Node>>()) {
            Ref<Object> trial;  // Every reference has this size and is trivial.
            // Tried on a local first, so that a child that does not fit takes up no item in the
            // list.
            if (!PointAt(element, &trial, *child)) continue;
            if (void* item = add()) PointAt(element, item, *child);
        }
        // `count` also rises when an item is refused for lack of room, so a full list is not
        // reported as finding nothing too.
        if (count == before)
            Dangling(where, fmt::format("\"{}\" finds no {}", piece, element.name));
    }
}

std::optional<WiredCall> SceneBuilder::ReadCall(std::string_view text, const xml::Element& where) {
    const size_t bracket = text.find('(');
    const std::string_view head = text.substr(0, bracket);
    // Searched only before the bracket, since an argument such as "1.5" may hold a dot. The last
    // dot counts: "@Hud/Score.SetText" splits into "@Hud/Score" and "SetText".
    const size_t dot = head.rfind('.');
    if (dot == head.npos || (bracket != text.npos && !text.ends_with(')'))) {
        Problem(where, fmt::format("\"{}\" is no call", text));
        return std::nullopt;
    }
    WiredCall call{.method = std::string(head.substr(dot + 1))};
    const reflect::Type* type = nullptr;
    if (!AimCall(call, head.substr(0, dot), type)) {
        Dangling(where, fmt::format("\"{}\" finds no such reflected method", text));
        return std::nullopt;
    }
    if (bracket == text.npos) return call;

    // Leaves out both brackets: "Door.Open(3)" has 12 characters with the bracket at 9, and 12 - 9
    // - 2 gives the single character "3".
    call.argument =
        reflect::Argument{std::string(text.substr(bracket + 1, text.size() - bracket - 2))};
    // AimCall succeeds only with a type that has this method, so the lookup cannot give null here.
    const reflect::TypeGetter parameter = type->FindMethod(call.method)->parameter;
    if (parameter && parameter().kind == Kind::Reference) {
        // A reference argument is resolved now, through a temporary, and its target is stored next
        // to the text.
        Ref<Object> trial;
        ReadSpecial(parameter(), &trial, call.argument->text, where);
        call.argument->object = parameter().target(&trial);
    }
    return call;
}

bool SceneBuilder::AimCall(WiredCall& call, std::string_view target, const reflect::Type*& type) {
    const auto hasMethod = [&](const reflect::Type& candidate) {
        return candidate.FindMethod(call.method) != nullptr;
    };
    if (target.starts_with('@')) {
        type = &reflect::TypeOf<Node>();
        Node* node = finder->Find(*reading, target.substr(1), [&](Node& at) {
            return hasMethod(*type) || ComponentWhere(at, hasMethod);
        });
        // A component that has the method goes before the node, even if Node has one of the same
        // name. `type` has to follow that choice, as ReadCall looks up the parameter in it.
        Component* component = node ? ComponentWhere(*node, hasMethod) : nullptr;
        if (component) type = component->type;
        call.target = component ? static_cast<Object*>(component) : node;
        return node != nullptr;
    }

    const registry::Entry* entry = registry::Find(target);
    if (!entry || !hasMethod(entry->type())) return false;
    type = &entry->type();
    // Compares addresses, so a component of a derived type does not match.
    const auto isType = [&](const reflect::Type& candidate) { return &candidate == type; };
    // The name is kept even when one is found here: that one may be a duplicate that destroys
    // itself.
    call.typeName = target;
    if (Node* node = finder->Nearest(
            *reading, [&](Node& at) { return ComponentWhere(at, isType) != nullptr; })) {
        call.target = ComponentWhere(*node, isType);
    }
    // Succeeds even when no such component is in the tree; the call then carries the type name
    // without a target.
    return true;
}

}  // namespace engine
