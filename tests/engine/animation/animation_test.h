#pragma once

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "support/world_test.h"

namespace engine {

/// Notes the events that it gets, and has fields for tracks to change.
class Puppet : public Behaviour {
public:
    std::vector<std::string> notes;
    std::function<void(const std::string&)> onNote;
    float level = 0;
    Color tint;
    std::string caption;
    int levelsSet = 0;

    void Note(std::string text) {
        notes.push_back(text);
        if (onNote) onNote(text);
    }
    void SetLevel(float value) {
        level = value;
        ++levelsSet;
    }

    REFLECT(Puppet, level, tint, caption, Note, SetLevel);
};

class AnimationTest : public WorldTest {
protected:
    /// A figure with a puppet and an animator, on which a test's `<Animator>` text runs.
    void Run(const std::string& controller) {
        Build(R"xml(
            <Node name="Figure">
              <ClipPlayer/><Puppet/>
              <Node name="Root"><Node name="Hand" position="1 0 0"><Puppet/></Node></Node>
            </Node>)xml");
        figure = NodeAt("Figure");
        hand = NodeAt("Hand");
        puppet = figure->Get<Puppet>();
        animator = figure->Get<Animator>();
        animator->SetController(StateMachine::FromXml(controller));
    }

    Ref<Node> figure, hand;
    Ref<Puppet> puppet;
    Ref<Animator> animator;
};

}  // namespace engine
