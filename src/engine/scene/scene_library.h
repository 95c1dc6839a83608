#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/xml.h"
#include "engine/scene/node.h"

namespace engine {

/// Each is "file:line: what is wrong".
using SceneProblems = std::vector<std::string>;

/// Reads scene, prefab and style files, and expands prefabs, repeats, values and styles, so that
/// the builder sees only nodes, edits and components.
class SceneLibrary {
public:
    /// None when the file is missing, or does not parse, which is a problem.
    static std::optional<xml::Element> ReadFile(std::string_view section, std::string_view path,
                                                SceneProblems& problems);
    static void Report(const SceneProblems& problems);

    xml::Element Expand(const xml::Element& scene, SceneProblems& problems);
    /// The dormant template of a prefab, built at first use; unset when there is no such prefab.
    Ref<Node> Template(std::string_view path);
    /// Whether anything has used that prefab so far.
    bool HasRead(const std::string& prefab) const { return prefabs.contains(prefab); }
    /// A scene that holds nothing but the prefab.
    static xml::Element SceneOf(std::string_view prefab);

    /// Set by the scene check: references left unwired count as problems.
    bool strict = false;
    /// Where problems of templates go instead of being reported.
    SceneProblems* templateProblems = nullptr;

private:
    using Values = OrderedMap<std::string, std::string>;
    class Expansion;

    void ReadStyles(SceneProblems& problems);
    const xml::Element* Prefab(const std::string& path, SceneProblems& problems);

    bool stylesRead = false;
    std::map<std::string, std::string, std::less<>> constants;
    /// By component type and style name.
    std::map<std::pair<std::string, std::string>, xml::Element> styles;
    std::map<std::string, std::optional<xml::Element>> prefabs;
    std::map<std::string, Ref<Node>, std::less<>> templates;
};

}  // namespace engine
