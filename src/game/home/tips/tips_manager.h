#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// A card with one of the game's tips, given by the coach; hidden where there are none.
class TipsManager : public Behaviour {
public:
    void ShowRandomTip();
    void Show(const std::string& title, const std::string& photoId, const std::string& msg);

private:
    void Awake() override { ShowRandomTip(); }

    Ref<ui::Label> txtTitle, txtInfo;
    Ref<ui::Image> imgPhoto;

    REFLECT(TipsManager, txtTitle, txtInfo, imgPhoto, ShowRandomTip);
};

}  // namespace game
