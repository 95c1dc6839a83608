/*
 * Fills the tables that turn a slot number into a clip field, one table for each kind of scene.
 * Their elements are pointers to members and hold no text, so one set of tables serves every
 * FielderCutSceneClips object, and a lookup reads whatever string that object holds at the time.
 * Position carries the meaning: index 0 is slot 1, and in the eleven-entry tables index 10 is the
 * keeper.
 */
#include "game/bowling_fielding/fielders/fielder_cut_scene_clips.h"

namespace game {

using C = FielderCutSceneClips;

// Order matters here: swapping two entries still compiles but sends two figures to each other's
// marks. Leaving one out compiles too, and the last element becomes a null member pointer that
// must not be dereferenced.
const C::Slots C::kEntry{&C::fielderEntry_1_AnimationStr, &C::fielderEntry_2_AnimationStr,
                         &C::fielderEntry_3_AnimationStr, &C::fielderEntry_4_AnimationStr,
                         &C::fielderEntry_5_AnimationStr, &C::fielderEntry_6_AnimationStr,
                         &C::fielderEntry_7_AnimationStr, &C::fielderEntry_8_AnimationStr,
                         &C::fielderEntry_9_AnimationStr, &C::fielderEntry_10_AnimationStr,
                         &C::keeperEntry_11_AnimationStr};
const C::Slots C::kCheer{&C::fielderCheer_1_AnimationStr, &C::fielderCheer_2_AnimationStr,
                         &C::fielderCheer_3_AnimationStr, &C::fielderCheer_4_AnimationStr,
                         &C::fielderCheer_5_AnimationStr, &C::fielderCheer_6_AnimationStr,
                         &C::fielderCheer_7_AnimationStr, &C::fielderCheer_8_AnimationStr,
                         &C::fielderCheer_9_AnimationStr, &C::fielderCheer_10_AnimationStr,
                         &C::keeperCheer_11_AnimationStr};
// The four exit tables share one type, so the compiler cannot tell when one is passed in place of
// another; the caller's choice of table alone decides which ending is played.
const C::Slots C::kExitNeutral{
    &C::fielderExit_Neutral_1_AnimationStr, &C::fielderExit_Neutral_2_AnimationStr,
    &C::fielderExit_Neutral_3_AnimationStr, &C::fielderExit_Neutral_4_AnimationStr,
    &C::fielderExit_Neutral_5_AnimationStr, &C::fielderExit_Neutral_6_AnimationStr,
    &C::fielderExit_Neutral_7_AnimationStr, &C::fielderExit_Neutral_8_AnimationStr,
    &C::fielderExit_Neutral_9_AnimationStr, &C::fielderExit_Neutral_10_AnimationStr,
    &C::keeperExit_Neutral_11_AnimationStr};
const C::Slots C::kExitLost{
    &C::fielderExit_Lost_1_AnimationStr, &C::fielderExit_Lost_2_AnimationStr,
    &C::fielderExit_Lost_3_AnimationStr, &C::fielderExit_Lost_4_AnimationStr,
    &C::fielderExit_Lost_5_AnimationStr, &C::fielderExit_Lost_6_AnimationStr,
    &C::fielderExit_Lost_7_AnimationStr, &C::fielderExit_Lost_8_AnimationStr,
    &C::fielderExit_Lost_9_AnimationStr, &C::fielderExit_Lost_10_AnimationStr,
    &C::keeperExit_Lost_11_AnimationStr};
const C::Slots C::kExitWon{&C::fielderExit_Won_1_AnimationStr, &C::fielderExit_Won_2_AnimationStr,
                           &C::fielderExit_Won_3_AnimationStr, &C::fielderExit_Won_4_AnimationStr,
                           &C::fielderExit_Won_5_AnimationStr, &C::fielderExit_Won_6_AnimationStr,
                           &C::fielderExit_Won_7_AnimationStr, &C::fielderExit_Won_8_AnimationStr,
                           &C::fielderExit_Won_9_AnimationStr, &C::fielderExit_Won_10_AnimationStr,
                           &C::keeperExit_Won_11_AnimationStr};
const C::Slots C::kExitNaginWon{
    &C::fielderExit_NaginWon_1_AnimationStr, &C::fielderExit_NaginWon_2_AnimationStr,
    &C::fielderExit_NaginWon_3_AnimationStr, &C::fielderExit_NaginWon_4_AnimationStr,
    &C::fielderExit_NaginWon_5_AnimationStr, &C::fielderExit_NaginWon_6_AnimationStr,
    &C::fielderExit_NaginWon_7_AnimationStr, &C::fielderExit_NaginWon_8_AnimationStr,
    &C::fielderExit_NaginWon_9_AnimationStr, &C::fielderExit_NaginWon_10_AnimationStr,
    &C::keeperExit_NaginWon_11_AnimationStr};
// Six entries make this a different type from Slots, so it cannot be passed to Of. Code that reads
// it must check for 1 to 6 itself and then index with slot - 1.
const std::array<std::string C::*, 6> C::kHandShake{
    &C::fielder_HandShake_1_AnimationStr, &C::fielder_HandShake_2_AnimationStr,
    &C::fielder_HandShake_3_AnimationStr, &C::fielder_HandShake_4_AnimationStr,
    &C::fielder_HandShake_5_AnimationStr, &C::fielder_HandShake_6_AnimationStr};

}  // namespace game
