#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/cards/screen/current_fillter.h"

namespace game {

/// Says which cards the user has none of.
class Panel_NoNFTUi : public Behaviour {
public:
    static std::string TextFor(const CurrentFillter& filter);

    void Show_Panel(bool isActive) { SetActive(isActive); }
    void Set_Context();

private:
    Ref<ui::Label> txt_Context;

    REFLECT(Panel_NoNFTUi, txt_Context);
};

}  // namespace game
