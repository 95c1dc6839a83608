/*
 * Fills the popup for two kinds of card, with IsShot choosing between them. A shot gets its year,
 * pitches, direction and nationality; a fielding card gets its position, marked on a radar. The
 * popup is reused, so each path overwrites or hides what the last card left.
 */
#include "game/cards/info/shot_info_controller.h"

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "game/cards/info/card_info_animation.h"
#include "game/cards/records/card_properties.h"
#include "game/cards/widgets/shot_card_ui_controller.h"
#include "game/home/navigation/panel_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

REGISTER(ShotInfo_Controller);

namespace {

// Maps a position's name to an index in fieldingPositions. Some names share a marker: "Point" and
// "Backward Point" both light number 5. Indices run from 0 to 11, so the list of markers needs
// twelve entries.
constexpr std::pair<std::string_view, int> kMarkers[] = {{"Fine Leg", 0},
                                                         {"Square Leg", 1},
                                                         {"Mid-Wicket", 2},
                                                         {"Mid-On", 3},
                                                         {"Cover", 4},
                                                         {"Point", 5},
                                                         {"Backward Point", 5},
                                                         {"Deep Square Leg", 6},
                                                         {"Backward Square Leg", 6},
                                                         {"Long On", 7},
                                                         {"Deep Extra Cover", 8},
                                                         {"Deep Cover Point", 9},
                                                         {"Deep Cover", 9},
                                                         {"Long Off", 10},
                                                         {"Deep Fine Leg", 11}};

/// False, and the image is hidden, if there is no such picture.
bool ShowPicture(ui::Image& image, const std::string& path) {
    const auto sprite = Asset<Sprite>::Find(path);
    // The result of Find is set even when it is empty; hiding the image then keeps the previous
    // card's picture from showing.
    image.SetSprite(sprite);
    image.SetActive(static_cast<bool>(sprite));
    return static_cast<bool>(sprite);
}

}  // namespace

void ShotInfo_Controller::Show_Data(const ShotCardData& card) {
    mShotCardUiController->SetUp(card);
    mShotCardUiController->Set_NFTSprite();

    const CardProperties& properties = card.cardProperties;
    const bool shot = card.IsShot();
    lbl_Shotname->SetText(shot ? "SHOT NAME" : "FIELDING ANIMATION");
    txt_Shotname->SetText(card.MoveName());
    txt_VEKPlayer->SetText(card.PlayerName());
    lbl_Year->SetText(shot ? "SHOT YEAR" : "FIELDING POSITION");
    txt_Year->SetText(shot ? std::to_string(properties.year) : properties.fielding_positions);
    // These three groups and the radar are opposites: one side is on exactly when the other is
    // off.
    for (const Ref<Node>& group : {nationalityParent, pitchParent, directionParent})
        group->SetActive(shot);
    radarView->SetActive(!shot);
    m_CardInfo_Animation->StartAniamtion();
    // A fielding card is done here. The pitch, direction and nationality fields below are read for
    // shots alone.
    if (!shot) return SetFieldingPosition(properties.fielding_positions);

    // A shot without pitch data passes an empty list, which blanks the labels instead of leaving
    // the last card's figures.
    ShowPitches(properties.pitch.value_or(std::vector<std::string>()));
    // A missing picture is logged and its image hidden, but the rest of the popup still fills in.
    if (!ShowPicture(*img_ShotDirection,
                     fmt::format("UI/Cards/Shot Directions/{}", properties.shot_direction))) {
        log::Error("Failed to laod ShotDirection sprite from resources ,Direction :{}",
                   properties.shot_direction);
    }
    if (!ShowPicture(*img_Nationality, "UI/Cards/Shot Nationality/" + properties.nationality)) {
        log::Error("Failed to laod Nationality sprite from resources ,Nationalti :{}",
                   properties.nationality);
    }
}

void ShotInfo_Controller::ShowPitches(const std::vector<std::string>& values) {
    // Surplus values are logged and dropped, since the loop is bound by the number of labels. With
    // three labels, the values "60" and "40" give "60%", "40%" and a blank.
    if (values.size() > txt_Pitch.size())
        log::Error("We r out of index in pitch info popup for shot men");
    for (size_t i = 0; i < txt_Pitch.size(); ++i)
        txt_Pitch[i]->SetText(i < values.size() ? values[i] + "%" : "");
}

void ShotInfo_Controller::SetFieldingPosition(std::string_view position) {
    // Clearing every marker first means that a name missing from kMarkers leaves the radar with
    // none lit.
    for (const Ref<Node>& marker : fieldingPositions) marker->SetActive(false);
    for (const auto& [name, marker] : kMarkers) {
        // The match is exact, including case. at() throws if the scene supplies fewer markers than
        // the table refers to.
        if (name == position) fieldingPositions.at(marker)->SetActive(true);
    }
}

void ShotInfo_Controller::OnClick_Close() {
    ORVA_SoundManager::Play_PopupClose();
    PanelManager::Instance()->GoBack();
}

}  // namespace game
