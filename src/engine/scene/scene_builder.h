#pragma once

#include <deque>
#include <set>

#include "engine/core/xml_records.h"
#include "engine/scene/node_finder.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/signal.h"

namespace engine {

/// Turns an expanded scene file into nodes below a dormant root, in two passes: first the nodes
/// and components with their plain attributes, then whatever can refer to them.
class SceneBuilder : private xml::RecordReader {
public:
    /// What counts as a problem.
    enum class References { Ignored, NoneDangling, AllWired };

    SceneBuilder(Node& root, SceneProblems& problems) : root(root), problems(problems) {}

    void MakeNodes(const xml::Element& scene);
    void ReadFields(References check);

private:
    struct Declaration {
        Component* component;
        /// What is left for the second pass.
        xml::Element element;
    };

    void Declare(Node& node, const xml::Element& element);
    void ReadNodeAttributes(Node& node, const xml::Element& element);
    void DeclareComponent(Node& node, const xml::Element& element);
    template <class T>
    T Parse(std::string_view text, const xml::Element& where) {
        T value{};
        ReadText(reflect::TypeOf<T>(), &value, text, where);
        return value;
    }

    void Problem(const xml::Element& where, const std::string& message) override;
    bool ReadSpecial(const reflect::Type& type, void* object, std::string_view text,
                     const xml::Element& where) override;
    void Dangling(const xml::Element& where, const std::string& message);
    bool Point(const reflect::Type& type, void* reference, std::string_view text);
    void ReadReferences(const reflect::Type& type, void* list, std::string_view text,
                        const xml::Element& where);
    std::optional<WiredCall> ReadCall(std::string_view text, const xml::Element& where);
    bool AimCall(WiredCall& call, std::string_view target, const reflect::Type*& type);
    void CheckWired();

    Node& root;
    SceneProblems& problems;
    std::vector<Declaration> declarations;
    References references = References::NoneDangling;
    std::optional<NodeFinder> finder;
    /// The node whose component is being read.
    Node* reading = nullptr;
    std::set<const void*> mentioned;
};

}  // namespace engine
