/*
 * Turns scene files into plain element trees, working on copies so that the parsed prefabs and
 * styles can be used again. Expand reads the style sheets at its first call, then an Expansion
 * walks the scene depth first. It fills in an element's attributes before inlining its prefab or
 * applying its styles, so either may be named through a value. Problems are collected, and the
 * walk goes on without the piece that failed. Template sends a prefab through the same expansion
 * and hands the result to SceneBuilder.
 */
#include "engine/scene/scene_library.h"

#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_switcher.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Deeper than this, a prefab, style or value can only be naming itself.
constexpr int kMaxNesting = 24;

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Text such as "0" counts as set; only empty text, "none" and "false" do not.
bool IsSet(std::string_view value) {
    return !value.empty() && value != "none" && value != "false";
}

}  // namespace

class SceneLibrary::Expansion {
public:
    Expansion(SceneLibrary& library, SceneProblems& problems)
        : library(library), problems(problems) {}

    /// The element with its values filled in and its children expanded.
    xml::Element Fill(const xml::Element& source, const Values& values) {
        xml::Element element{source.name,
                             source.attributes,
                             {},
                             Substitute(source.text, values, source),
                             source.origin};
        for (auto& [key, value] : element.attributes) value = Substitute(value, values, source);
        ExpandChildren(source, values, element.children);
        return element;
    }

private:
    // Repeat and If leave no element of their own: their children land in the output beside the
    // siblings, in file order.
    void ExpandChildren(const xml::Element& parent, const Values& values,
                        std::vector<xml::Element>& out) {
        for (const xml::Element& child : parent.children) {
            if (child.name == "Repeat") {
                Repeat(child, values, out);
            } else if (child.name == "If") {
                const bool wanted = child.attributes.contains("set");
                // For unset="none", wanted is false and IsSet gives false, so the two match and
                // the children stay.
                if (IsSet(Substitute(child.Attribute(wanted ? "set" : "unset"), values, child)) ==
                    wanted) {
                    ExpandChildren(child, values, out);
                }
            } else {
                xml::Element element = Fill(child, values);
                if (element.name == "Node") {
                    InlinePrefab(element);
                } else if (parent.name != "Scene" && registry::Find(element.name)) {
                    ApplyStyles(element, 0);
                }
                out.push_back(std::move(element));
            }
        }
    }

    // The values come as a copy, so i, n and item end with the repeat, and an inner repeat does
    // not disturb the outer one.
    void Repeat(const xml::Element& repeat, Values values, std::vector<xml::Element>& out) {
        const std::string each = Substitute(repeat.Attribute("each"), values, repeat);
        std::vector<std::string> items =
            text::Contains(each, ",") ? text::Split(each, ",") : text::Words(each);
        // A count cuts the items or pads them with empty ones: each="a b" with count="3" gives a,
        // b and an empty item, with n from 1 to 3. A negative count gives none.
        if (const auto count = text::ToInt(Substitute(repeat.Attribute("count"), values, repeat))) {
            items.resize(std::max(*count, 0));
        }
        for (size_t i = 0; i < items.size(); ++i) {
            values["i"] = std::to_string(i);
            values["n"] = std::to_string(i + 1);
            // With a count alone, the item of an enclosing repeat stays visible.
            if (!each.empty()) values["item"] = text::Trim(items[i]);
            ExpandChildren(repeat, values, out);
        }
    }

    // Replaces the node by the prefab's root, and what the node gives wins: attributes that the
    // prefab declares become its parameters, others override those of the root, and the node's
    // children follow the root's. After a problem the node stays, without its prefab.
    void InlinePrefab(xml::Element& node) {
        if (!node.attributes.contains("prefab")) return;
        const std::string path = node.Attribute("prefab");
        // Has to go before the attributes are copied onto the root, where it would replace the
        // root's own prefab and be inlined again.
        node.attributes.erase("prefab");
        const xml::Element* prefab = library.Prefab(path, problems);
        const xml::Element* source = prefab ? prefab->Child("Node") : nullptr;
        if (!source) return Problem(node, "there is no prefab " + path);
        if (depth >= kMaxNesting) return Problem(node, "the prefab " + path + " holds itself");

        Values parameters;
        for (const auto& [name, fallback] : prefab->attributes) {
            const std::string* given = node.attributes.Find(name);
            // A fallback may use parameters filled in before it: with size="4" and then
            // width="$size", a node that gives size="8" gets 8 for both.
            std::string value = given ? *given : Substitute(fallback, parameters, *prefab);
            parameters[name] = std::move(value);
            // The name stays on the node as well, so it can serve as a parameter and still reach
            // the root.
            if (name != "name") node.attributes.erase(name);
        }
        ++depth;
        xml::Element root = Fill(*source, parameters);
        for (auto& [key, value] : node.attributes) root.attributes[key] = std::move(value);
        std::ranges::move(node.children, std::back_inserter(root.children));
        // Problems point to where the prefab is used. SceneOf gives its node no origin, and then
        // the prefab's own is kept.
        root.origin = node.origin.empty() ? root.origin : node.origin;
        // The root may name a prefab itself, and Fill inlines only those of children. Depth is
        // still raised here, so an endless chain of roots is caught like endless nesting.
        InlinePrefab(root);
        --depth;
        node = std::move(root);
    }

    // Later styles win over earlier ones, and the component's own attributes win over all: with
    // style="big red", a color set by both comes from red, unless the component has one.
    void ApplyStyles(xml::Element& component, int nesting) {
        if (!component.attributes.contains("style")) return;
        const std::vector<std::string> names = text::Words(component.Attribute("style"));
        component.attributes.erase("style");
        xml::Element styled{.name = component.name, .origin = component.origin};
        for (const std::string& name : names) {
            const auto found = library.styles.find({component.name, name});
            if (found == library.styles.end() || nesting >= kMaxNesting) {
                Problem(component, fmt::format("there is no {} style {}", component.name, name));
                continue;
            }
            // A style sees the constants, but no parameters or repeat values.
            xml::Element style = Fill(found->second, {});
            ApplyStyles(style, nesting + 1);
            Overlay(styled, std::move(style));
        }
        Overlay(styled, std::move(component));
        component = std::move(styled);
    }

    static void Overlay(xml::Element& below, xml::Element above) {
        for (auto& [key, value] : above.attributes) below.attributes[key] = std::move(value);
        std::ranges::move(above.children, std::back_inserter(below.children));
    }

    // Looks in the given values first, then among the constants. A value goes in as it is, having
    // been filled where it was given, while a constant may name other constants. "a$$b" becomes
    // "a$b"; an unknown name adds a problem and no text.
    std::string Substitute(std::string_view text, const Values& values, const xml::Element& where,
                           int nesting = 0) {
        std::string out;
        for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
            out += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const std::string_view name = TakeName(text);
            const auto constant = library.constants.find(name);
            if (name.empty()) {
                out += '$';
            } else if (const std::string* value = values.Find(name)) {
                out += *value;
            } else if (constant != library.constants.end() && nesting < kMaxNesting) {
                out += Substitute(constant->second, {}, where, nesting + 1);
            } else {
                Problem(where, fmt::format("there is no value ${}", name));
            }
        }
        return out += text;
    }

    /// Takes what follows a dollar sign off the text. Empty when the sign stands for itself.
    static std::string_view TakeName(std::string_view& text) {
        std::string_view name;
        if (text.starts_with('$')) {
            text.remove_prefix(1);
        } else if (text.starts_with('{') && text::Contains(text, "}")) {
            name = text.substr(1, text.find('}') - 1);
            // For "{size}px" the name has 4 characters and 6 are removed with the braces, which
            // leaves "px". Without braces the name would run on to sizepx.
            text.remove_prefix(name.size() + 2);
        } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            name = {text.begin(), std::ranges::find_if_not(text, IsNameCharacter)};
            text.remove_prefix(name.size());
        }
        return name;
    }

    void Problem(const xml::Element& where, const std::string& message) {
        problems.push_back(where.origin + ": " + message);
    }

    SceneLibrary& library;
    SceneProblems& problems;
    int depth = 0;
};

std::optional<xml::Element> SceneLibrary::ReadFile(std::string_view section, std::string_view path,
                                                   SceneProblems& problems) {
    const auto file = resources::FindIn(section, path, ".xml");
    // No problem is added here, so the caller decides what a missing file means.
    if (!file) return std::nullopt;
    const std::string name = fmt::format("{}/{}.xml", section, path);
    if (const std::optional<std::string> text = files::Read(*file)) {
        try {
            return xml::Parse(*text, name);
        } catch (const xml::Error& error) {
            problems.emplace_back(error.what());
        }
    } else {
        problems.push_back(fmt::format("{}: cannot be read", name));
    }
    // The event belongs to the world's switcher; without a world, only the problem is left to tell
    // of the failure.
    if (!resources::IsDownloaded(*file) && World::Exists())
        World::Current().GetSwitcher().damaged.Raise(name);
    return std::nullopt;
}

void SceneLibrary::Report(const SceneProblems& problems) {
    for (const std::string& problem : problems) errors::Report("scene file", problem);
}

xml::Element SceneLibrary::Expand(const xml::Element& scene, SceneProblems& problems) {
    // The flag stays set, so the style files are read once per library, and their problems go to
    // whoever expands first.
    if (!std::exchange(stylesRead, true)) ReadStyles(problems);
    return Expansion(*this, problems).Fill(scene, {});
}

xml::Element SceneLibrary::SceneOf(std::string_view prefab) {
    return {.name = "Scene",
            .children = {{.name = "Node", .attributes = {{"prefab", std::string(prefab)}}}}};
}

Ref<Node> SceneLibrary::Template(std::string_view path) {
    if (const auto found = templates.find(path); found != templates.end()) return found->second;
    if (!resources::FindIn("prefabs", path, ".xml")) return nullptr;

    // A holder of its own keeps the references of one template from finding another.
    const Ref<Node> holder =
        Node::Create(std::string(path), &World::Current().GetLifecycle().Templates());
    SceneProblems own;
    SceneProblems& problems = templateProblems ? *templateProblems : own;
    const xml::Element scene = Expand(SceneOf(path), problems);
    SceneBuilder builder(*holder, problems);
    builder.MakeNodes(scene);
    // Stored before the fields are read, so that asking for this path meanwhile gives this node
    // instead of building the prefab again.
    const Ref<Node> root = templates[std::string(path)] = holder->Child(0);
    builder.ReadFields(strict ? SceneBuilder::References::AllWired
                              : SceneBuilder::References::NoneDangling);
    // Empty when the problems went to templateProblems, so nothing is then reported here.
    Report(own);
    return root;
}

void SceneLibrary::ReadStyles(SceneProblems& problems) {
    for (const std::string& path : resources::ListIn("styles", "", ".xml")) {
        std::optional<xml::Element> sheet = ReadFile("styles", path, problems);
        if (!sheet) continue;
        for (xml::Element& style : sheet->children) {
            const std::string name = style.Attribute("name");
            // Left in place, the style's name would be overlaid on the components that use it.
            style.attributes.erase("name");
            // The first definition is kept. Styles are told apart by component type too, so two
            // types may share a style name.
            const bool fresh = style.name == "Value"
                                   ? constants.emplace(name, style.Attribute("is")).second
                                   : styles.emplace(std::pair(style.name, name), style).second;
            if (!fresh)
                problems.push_back(
                    fmt::format("{}: the {} {} is defined twice", style.origin, style.name, name));
        }
    }
}

const xml::Element* SceneLibrary::Prefab(const std::string& path, SceneProblems& problems) {
    // The entry exists even if reading fails, so a bad file is read only once. A map keeps its
    // elements in place, so the returned pointer holds while nested prefabs are added.
    const auto [entry, fresh] = prefabs.try_emplace(path);
    if (fresh) entry->second = ReadFile("prefabs", path, problems);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
