#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// A card with one of the built-in tips and its picture.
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
