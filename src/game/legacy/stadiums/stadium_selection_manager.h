#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// The simpler stadium screen: a ground by its picture, a pitch and a weather by buttons.
class StadiumSelectionManager : public Behaviour {
public:
    void Init();
    /// Stores the name whether or not a picture has it.
    void SetStadiumImg(const std::string& name);
    /// Each marks its button and stores the choice.
    void SetPitchType(int pitch);
    void SetPitchWeather(int weather);
    void LoadNextStadiumImg();
    void LoadPrevStadiumImg();

    std::vector<Asset<Sprite>> stadiumPictures;
    Ref<ui::Image> stadiumImage;
    Ref<ui::Label> stadiumName;
    std::vector<Ref<Node>> pitchButtons, weatherButtons;
    /// From 1; 0 until a picture has been shown.
    int stadiumPosition = 0;

private:
    void Start() override { Init(); }
    static void Mark(const std::vector<Ref<Node>>& buttons, int chosen);

    REFLECT(StadiumSelectionManager, stadiumPictures, stadiumImage, stadiumName, pitchButtons,
            weatherButtons, Init, SetStadiumImg, SetPitchType, SetPitchWeather, LoadNextStadiumImg,
            LoadPrevStadiumImg);
};

}  // namespace game
