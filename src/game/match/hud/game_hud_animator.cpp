/*
 * Slides the HUD's parts off their resting places and back in one tween sequence. Both public
 * calls end in Play, which replaces the running sequence with one built from the settings of each
 * part that has a target.
 */
#include "game/match/hud/game_hud_animator.h"

#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(GameHud_Animator);

void GameHud_Animator::PlayAnimation_Scoreboard(bool isExit) {
    Play(isExit, true);
}

void GameHud_Animator::PlayAnimation_LastBall(bool isExit) {
    Play(isExit, false);
}

void GameHud_Animator::Play(bool isExit, bool withScores) {
    // Each part goes on from where it is, so that a change of mind leaves none stranded.
    sequence.Kill();
    sequence = tween::NewSequence(this);
    const auto slide = [&](const Slide& part, bool leaves, float sideways = 1) {
        if (!part.target) return;
        // Leaving with offset (300, 0) and sideways -1 goes to (-300, 0). The way back ends at 0
        // on either side.
        const Vec2 to = leaves ? part.offset * Vec2(sideways, 1) : Vec2(0);
        sequence.Insert(part.startAt, tween::AnchorMove(part.target, to, part.duration)
                                          .Ease(leaves ? part.ease : Ease::OutCubic));
    };
    // Without scores these three head for 0 even on an exit, which brings them back if they were
    // out.
    for (const Slide* part :
         {&animData_Scoreboard_Player, &animData_Scoreboard_Opponent, &animData_TotalScore})
        slide(*part, isExit && withScores);
    slide(animData_Radar, isExit);
    slide(animData_Emoji, isExit);

    const bool isMirrored =
        platform::Prefs::GetInt(PrefsKey(keys_Playerprefs::Key_ControlLayout), 1) != 1;
    for (const Slide* part : {&animData_Joystick, &animData_ShotButtons, &animData_Slider})
        slide(*part, isExit, isMirrored ? -1 : 1);
}

}  // namespace game
