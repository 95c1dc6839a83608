/*
 * Looks up nodes by name or path and prefers the one nearest to where the search starts. The
 * constructor walks the tree once and indexes what lies below the root, in a list and by name,
 * both in depth-first order. Find looks up a path's first name there and Nearest filters the whole
 * list; both then let PickNearest rank the candidates by Distance. The tree has to be finished
 * before the finder is built, since later nodes are not indexed.
 */
#include "engine/scene/node_finder.h"

#include "engine/core/text.h"

namespace engine {
namespace {

/// Steps up to the first common ancestor, then steps down from it.
std::pair<int, int> Distance(const Node& from, const Node& to) {
    int up = 0, down = 0;
    const Node* common = &from;
    for (; common && !to.IsInside(*common); common = common->Parent().Get()) ++up;
    for (const Node* at = &to; at != common; at = at->Parent().Get()) ++down;
    return {up, down};
}

/// What `pick` gives for the nearest candidate for which it gives anything.
Node* PickNearest(const Node& from, const std::vector<Node*>& candidates, const auto& pick) {
    Node* best = nullptr;
    std::pair<int, int> bestDistance;
    for (Node* candidate : candidates) {
        const auto distance = Distance(from, *candidate);
        // Steps up count first, so a descendant at {0, 3} beats a sibling at {1, 1}. On a tie the
        // earlier candidate stays.
        if (best && distance >= bestDistance) continue;
        if (Node* picked = pick(*candidate)) {
            best = picked;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

NodeFinder::NodeFinder(Node& root) : root(root) {
    Index(root);
}

void NodeFinder::Index(Node& node) {
    for (const auto& child : node.ChildView()) {
        all.push_back(child.get());
        // The key is a view of the node's own name, so the node must not be renamed or destroyed
        // while the finder is in use.
        byName[child->name].push_back(child.get());
        Index(*child);
    }
}

Node* NodeFinder::Follow(Node* from, std::string_view path) {
    for (const std::string& step : text::Split(path, "/")) {
        // Empty steps are skipped, which lets callers pass a rest such as "/Score". Once a step
        // finds nothing, null is carried to the end.
        if (!from || step.empty() || step == ".") continue;
        from = (step == ".." ? from->Parent() : from->FindDescendant(step)).Get();
    }
    return from;
}

Node* NodeFinder::Find(Node& from, std::string_view path, const Fits& fits) const {
    const auto follow = [&](Node& start, std::string_view rest) {
        Node* end = Follow(&start, rest);
        return end && fits(*end) ? end : nullptr;
    };
    const std::string_view first = path.substr(0, path.find('/'));
    if (path.starts_with('/')) return follow(root, path);
    if (first.empty() || first == "." || first == "..") return follow(from, path);
    const auto named = byName.find(first);
    if (named == byName.end()) return nullptr;
    // For "Hud/Score" the distance is measured to Hud, but `fits` judges Score. A near Hud without
    // a fitting Score therefore loses to a farther one that has it.
    return PickNearest(from, named->second,
                       [&](Node& start) { return follow(start, path.substr(first.size())); });
}

Node* NodeFinder::Nearest(Node& from, const Fits& fits) const {
    std::vector<Node*> fitting;
    std::ranges::copy_if(all, std::back_inserter(fitting), [&](Node* node) { return fits(*node); });
    return PickNearest(from, fitting, [](Node& node) { return &node; });
}

}  // namespace engine
