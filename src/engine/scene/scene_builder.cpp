/*
 * Builds nodes and components from scene XML. MakeNodes must run first: it declares the tree
 * recursively, reads plain attributes at once and stores the rest, references and child elements,
 * in `declarations`. ReadFields then indexes the finished tree and reads those leftovers, so a
 * reference may point to a node that comes later in the file. Errors are collected in `problems`
 * with their origin and do not stop the build.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

using reflect::Kind;

bool HoldsReferences(const reflect::Type& type) {
    // A list counts when its elements do, at any depth of nesting.
    return type.kind == Kind::Reference || type.kind == Kind::Wiring ||
           (type.element && HoldsReferences(type.element()));
}

}  // namespace

void SceneBuilder::MakeNodes(const xml::Element& scene) {
    for (const xml::Element& child : scene.children) {
        if (child.name == "Node") {
            Declare(root.AttachChild("Node"), child);
        } else {
            Problem(child, "a scene holds only nodes");
        }
    }
}

void SceneBuilder::Declare(Node& node, const xml::Element& element) {
    // An Edit declares into a node that already has components. Remembering how many there were
    // keeps OnBuilt from running again on those.
    const size_t known = node.components.size();
    ReadNodeAttributes(node, element);
    for (const xml::Element& child : element.children) {
        if (child.name != "Node" && child.name != "Edit") DeclareComponent(node, child);
    }
    // Runs after all of this element's components have their plain attributes, and before its
    // child nodes and edits are handled. The count is fixed beforehand, so a component that gets
    // attached during the loop receives no call from it.
    for (size_t i = known, count = node.components.size(); i < count; ++i) {
        try {
            node.components[i]->OnBuilt();
        } catch (const std::exception& error) {
            Problem(element, error.what());
        }
    }
    for (const xml::Element& child : element.children) {
        if (child.name == "Node") Declare(node.AttachChild("Node"), child);
        if (child.name != "Edit") continue;
        // Nodes and edits are taken in file order, so an edit reaches only nodes declared before
        // it. An empty path leads back to `node` itself.
        if (Node* target = NodeFinder::Follow(&node, child.Attribute("path"))) {
            Declare(*target, child);
        } else {
            Problem(child, "there is no node " + child.Attribute("path") + " to edit");
        }
    }
}

void SceneBuilder::ReadNodeAttributes(Node& node, const xml::Element& element) {
    // Attributes that are not the node's own are gathered here and declared as a Rect component,
    // so a misspelled one is looked up as a field of Rect. An Edit's path is left out because it
    // only selects the target.
    xml::Element rect{.name = "Rect", .origin = element.origin};
    for (const auto& [key, value] : element.attributes) {
        if (key == "name")
            node.name = value;
        else if (key == "tag")
            node.tag = value;
        else if (key == "layer")
            node.layer = Parse<int>(value, element);
        else if (key == "active")
            node.activeSelf = Parse<bool>(value, element);
        else if (key == "position")
            node.SetLocalPosition(Parse<Vec3>(value, element));
        else if (key == "rotation")
            node.SetLocalRotation(Parse<Quat>(value, element));
        else if (key == "scale")
            node.SetLocalScale(Parse<Vec3>(value, element));
        else if (key != "path" || element.name != "Edit")
            rect.attributes[key] = value;
    }
    if (!rect.attributes.empty()) DeclareComponent(node, rect);
}

void SceneBuilder::DeclareComponent(Node& node, const xml::Element& element) {
    const registry::Entry* entry = registry::Find(element.name);
    if (!entry) return Problem(element, "there is no component type " + element.name);
    const reflect::Type& type = entry->type();
    const auto same =
        std::ranges::find(node.components, &type, [](const auto& c) { return c->type; });
    // A repeated element changes the existing component of exactly this type; add="true" forces a
    // second one.
    const bool fresh = same == node.components.end() || element.Attribute("add") == "true";
    Component& component = fresh ? node.Attach(*entry) : **same;

    // Child elements wait for the second pass as a whole, along with the attributes that hold
    // references.
    xml::Element later{
        .name = element.name, .children = element.children, .origin = element.origin};
    // Fields are located from the start of the complete object. The `dynamic_cast` to `void*`
    // yields that address, which a pointer to the Component base need not equal.
    for (const auto& [key, value] : element.attributes) {
        const reflect::Field* field = type.FindField(key);
        if (field && HoldsReferences(field->type()))
            later.attributes[key] = value;
        else if (field)
            ReadText(field->type(), field->In(dynamic_cast<void*>(&component)), value, element);
        else if (key == "enabled")
            component.enabled = Parse<bool>(value, element);
        else if (key == "order")
            component.executionOrder = Parse<int>(value, element);
        else if (key != "add")
            Problem(element, fmt::format("{} has no field {}", element.name, key));
    }
    // The fields were written directly and not through setters, so a cached world matrix could
    // otherwise stay out of date.
    node.MarkMoved();

    // A later declaration replaces an earlier one's reference, which then need not resolve.
    const auto earlier = fresh ? declarations.rend()
                               : std::ranges::find(declarations.rbegin(), declarations.rend(),
                                                   &component, &Declaration::component);
    if (earlier == declarations.rend())
        return declarations.push_back({&component, std::move(later)});
    // If a prefab says target="@A" and an edit target="@B", only "@B" is left to be resolved.
    // Child elements are appended instead, so the earlier ones are still read first.
    for (auto& [key, value] : later.attributes) earlier->element.attributes[key] = std::move(value);
    std::ranges::move(later.children, std::back_inserter(earlier->element.children));
}

void SceneBuilder::ReadFields(References check) {
    references = check;
    // Built only now, when names are final, because the finder's index refers to the nodes' own
    // name strings.
    finder.emplace(root);
    for (const auto& [component, element] : declarations) {
        reading = component->node.Get();
        ReadElement(*component->type, dynamic_cast<void*>(component), element);
    }
    if (check == References::AllWired) CheckWired();
}

void SceneBuilder::CheckWired() {
    for (const auto& [component, element] : declarations) {
        for (const reflect::Field& field : component->type->fields) {
            const void* value = field.In(dynamic_cast<void*>(component));
            // A reference that was written down counts as mentioned even if it is "none" or found
            // nothing. This accepts a deliberate "none" and avoids a second report for one that
            // dangles.
            if (field.type().required && !field.type().target(value) &&
                !mentioned.contains(value)) {
                Problem(element, fmt::format("{}.{} is not wired", element.name, field.name));
            }
        }
    }
}

void SceneBuilder::Problem(const xml::Element& where, const std::string& message) {
    problems.push_back(where.origin + ": " + message);
}

}  // namespace engine
