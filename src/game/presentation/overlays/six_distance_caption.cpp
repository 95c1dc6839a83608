/*
 * Turns a six into a random distance, which goes both on the label and to the match, if there is
 * one. Any other ball clears the text and hides the caption.
 */
#include "game/presentation/overlays/six_distance_caption.h"

#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"

namespace game {
namespace {

/// A draw that would not have cleared the rope, and what is said in its place.
constexpr int kTooShort = 50, kPlainSix = 72;

}  // namespace

REGISTER(SixDistanceCaption);

// No result is 50 or less: a draw of 50 becomes 72, while 51 stands.
int SixDistanceCaption::DrawDistance(int min, int max) {
    const int metres = Random().Range(min, max);
    return metres <= kTooShort ? kPlainSix : metres;
}

void SixDistanceCaption::ShowSixDistance() {
    const bool isSix = FieldingManager::_instance->_currBallPathType == BallpathType::Sixer;
    SetActive(isSix);
    if (!isSix) return label->SetText("");

    const int metres = DrawDistance(battingJoystickPad->teamBatMinSixValue,
                                    battingJoystickPad->teamBatMaxSixValue);
    label->SetText(fmt::format("Distance: {}m", metres));
    // Gets the very number on the label. Each call for a six draws again, so calling twice for one
    // ball would report two distances.
    if (_multiplayerGameManager) _multiplayerGameManager->AddSixDistance(metres);
}

}  // namespace game
