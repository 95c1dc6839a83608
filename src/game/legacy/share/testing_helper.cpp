/*
 * Hides a test panel at the start, flips it on request and writes given text to a label.
 */
#include "game/legacy/share/testing_helper.h"

#include "engine/ui/label.h"

namespace game {

REGISTER(TestingHelper);

void TestingHelper::Start() {
    PanelTest->SetActive(false);
}

void TestingHelper::ToggleTestPanel() {
    PanelTest->SetActive(!PanelTest->ActiveSelf());
}

void TestingHelper::ShowTesText(const std::string& text) {
    RainText->SetText(text);
}

}  // namespace game
