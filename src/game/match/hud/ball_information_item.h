#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// One cell of a strip of balls.
class BallInformationItem : public Behaviour {
public:
    void SetText(std::string value, Color color);
    const std::string& GetText() const { return text->Text(); }

private:
    Ref<ui::Label> text;

    REFLECT(BallInformationItem, text);
};

}  // namespace game
