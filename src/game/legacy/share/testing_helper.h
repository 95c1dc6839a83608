#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

/// A panel for testers, hidden until it is asked for.
class TestingHelper : public Behaviour {
public:
    void ToggleTestPanel();
    void ShowTesText(const std::string& text);

private:
    void Start() override;

    Ref<Node> PanelTest;
    Ref<ui::Label> RainText;

    REFLECT(TestingHelper, PanelTest, RainText, ToggleTestPanel);
};

}  // namespace game
