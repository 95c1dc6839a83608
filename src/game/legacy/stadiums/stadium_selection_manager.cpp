/*
 * Runs a stadium screen whose choices are written to the settings as soon as they are made. Init
 * reads the stored ground, pitch and weather and passes them through the same setters that the
 * buttons use. The next and previous steps move a position counted from 1 and hand the picture's
 * name to SetStadiumImg, which shows and stores it.
 */
#include "game/legacy/stadiums/stadium_selection_manager.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

REGISTER(StadiumSelectionManager);

void StadiumSelectionManager::Init() {
    // The setters write back what they are given, so the first run also stores the defaults.
    SetStadiumImg(Prefs::GetString(GameData::PREFS_SELECTED_STADIUM, "1"));
    SetPitchType(Prefs::GetInt(GameData::PREFS_PITCH_TYPE, 1));
    SetPitchWeather(Prefs::GetInt(GameData::PREFS_PITCH_WEATHER, 1));
}

void StadiumSelectionManager::SetStadiumImg(const std::string& name) {
    const std::string wanted = text::Lower(name);
    for (int index = 0; index < std::ssize(stadiumPictures); ++index) {
        // Case is ignored on both sides, and the first picture that matches is taken. When none
        // matches, the picture, the label and the position stay as they were.
        if (text::Lower(stadiumPictures[index].Name()) != wanted) continue;
        stadiumImage->SetSprite(stadiumPictures[index]);
        stadiumName->SetText(text::Upper(stadiumPictures[index].Name()));
        stadiumPosition = index + 1;
        break;
    }
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, name);
}

void StadiumSelectionManager::LoadNextStadiumImg() {
    if (stadiumPictures.empty()) return;
    const int count = static_cast<int>(stadiumPictures.size());
    // Wraps past the end: with 3 pictures, 3 goes to 1. From 0, before a picture has been shown,
    // the first comes next.
    stadiumPosition = stadiumPosition >= count ? 1 : stadiumPosition + 1;
    SetStadiumImg(stadiumPictures[stadiumPosition - 1].Name());
}

void StadiumSelectionManager::LoadPrevStadiumImg() {
    if (stadiumPictures.empty()) return;
    const int count = static_cast<int>(stadiumPictures.size());
    // Wraps the other way: with 3 pictures, both 1 and 0 go to 3.
    stadiumPosition = stadiumPosition <= 1 ? count : stadiumPosition - 1;
    SetStadiumImg(stadiumPictures[stadiumPosition - 1].Name());
}

// Choices count from 1 and buttons from 0, so choice 2 lights the second button and clears the
// others. A button without an "Image_Sel" child is passed over.
void StadiumSelectionManager::Mark(const std::vector<Ref<Node>>& buttons, int chosen) {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        if (const Ref<Node> mark = buttons[index]->Find("Image_Sel"))
            mark->SetActive(chosen == index + 1);
    }
}

void StadiumSelectionManager::SetPitchType(int pitch) {
    Mark(pitchButtons, pitch);
    Prefs::SetInt(GameData::PREFS_PITCH_TYPE, pitch);
}

void StadiumSelectionManager::SetPitchWeather(int weather) {
    Mark(weatherButtons, weather);
    Prefs::SetInt(GameData::PREFS_PITCH_WEATHER, weather);
}

}  // namespace game
