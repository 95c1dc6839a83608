#pragma once

#include "engine/core/xml.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Carries out the loads that were asked for, at the start of a frame.
class SceneSwitcher {
public:
    std::shared_ptr<scenes::Loading> Request(std::string_view name, scenes::Mode mode, bool atOnce);
    /// Loads that scene at once, and refuses every later request.
    void RequestLast(std::string_view name);
    void Run();
    /// Builds and wakes a scene beside the loaded ones.
    void Add(const std::string& name, const xml::Element& file);

    Event<const std::string&, scenes::Mode> loaded;
    Event<const std::string&> damaged;

private:
    struct Load {
        std::string name;
        scenes::Mode mode;
        bool atOnce;
        std::shared_ptr<scenes::Loading> state;
    };

    void Finish(const Load& load);
    void Replace(const std::string& name, const xml::Element& file);
    static void Fill(Node& scene, const xml::Element& file);

    std::vector<Load> loads;
    /// The scene on which the game ends, once one is asked for.
    std::string last;
};

}  // namespace engine
