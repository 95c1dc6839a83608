#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Resolves the references of a scene file among the nodes below one root, nearest first.
class NodeFinder {
public:
    using Fits = std::function<bool(Node&)>;

    explicit NodeFinder(Node& root);

    /// `path` is what follows the "@". Null when no node there fits.
    Node* Find(Node& from, std::string_view path, const Fits& fits) const;
    /// The nearest node of any name that fits.
    Node* Nearest(Node& from, const Fits& fits) const;
    /// Follows a path downwards; a step that names no child takes the shallowest descendant.
    static Node* Follow(Node* from, std::string_view path);

private:
    void Index(Node& node);

    Node& root;
    std::vector<Node*> all;
    std::unordered_map<std::string_view, std::vector<Node*>> byName;
};

}  // namespace engine
