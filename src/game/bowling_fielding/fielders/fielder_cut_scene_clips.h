/*
 * Holds the animator state names for one figure's part in the entry, cheer, exit and handshake
 * scenes, and finds the right one from a scene table and a slot number. Each name is an ordinary
 * string field with a default, so it can differ from object to object. The static tables point at
 * those fields rather than at their text, and Of joins the two: it checks the slot, picks the
 * member pointer from the table, and reads that field from its own object. A new kind of scene
 * therefore needs its fields, a table of pointers to them and their names in the REFLECT list.
 */
#pragma once

#include <array>
#include <string>

#include "game/prelude.h"

namespace game {

/// The animator states of a fielder's place in a staged scene, one for each slot that the fielding
/// side hands out: 1 to 10 for fielders and 11 for the keeper. Their clips stand the figure on his
/// mark from the pitch's centre (their names begin with "cut_sce_origin_").
struct FielderCutSceneClips {
    using Slots = std::array<std::string FielderCutSceneClips::*, 11>;

    // The number in the field name is the slot, and the default state ends in the same number
    // padded to two digits, so slot 1 gives "01" and slot 10 gives "10". These are starting values
    // only: the fields are not const, and a lookup returns the current text.
    std::string fielderEntry_1_AnimationStr = "cut_sce_origin_fielder_entry_01";
    std::string fielderEntry_2_AnimationStr = "cut_sce_origin_fielder_entry_02";
    std::string fielderEntry_3_AnimationStr = "cut_sce_origin_fielder_entry_03";
    std::string fielderEntry_4_AnimationStr = "cut_sce_origin_fielder_entry_04";
    std::string fielderEntry_5_AnimationStr = "cut_sce_origin_fielder_entry_05";
    std::string fielderEntry_6_AnimationStr = "cut_sce_origin_fielder_entry_06";
    std::string fielderEntry_7_AnimationStr = "cut_sce_origin_fielder_entry_07";
    std::string fielderEntry_8_AnimationStr = "cut_sce_origin_fielder_entry_08";
    std::string fielderEntry_9_AnimationStr = "cut_sce_origin_fielder_entry_09";
    std::string fielderEntry_10_AnimationStr = "cut_sce_origin_fielder_entry_10";
    // The keeper has the last slot, 11, and his field and state names say keeper instead of
    // fielder. Building a name from the slot number alone would miss that change, while the table
    // handles it like any other entry.
    std::string keeperEntry_11_AnimationStr = "cut_sce_origin_keeper_entry_11";
    // Slots keep their numbers from scene to scene: slot 4 enters with
    // "cut_sce_origin_fielder_entry_04" and cheers with "cut_sce_origin_fielder_cheer_04".
    std::string fielderCheer_1_AnimationStr = "cut_sce_origin_fielder_cheer_01";
    std::string fielderCheer_2_AnimationStr = "cut_sce_origin_fielder_cheer_02";
    std::string fielderCheer_3_AnimationStr = "cut_sce_origin_fielder_cheer_03";
    std::string fielderCheer_4_AnimationStr = "cut_sce_origin_fielder_cheer_04";
    std::string fielderCheer_5_AnimationStr = "cut_sce_origin_fielder_cheer_05";
    std::string fielderCheer_6_AnimationStr = "cut_sce_origin_fielder_cheer_06";
    std::string fielderCheer_7_AnimationStr = "cut_sce_origin_fielder_cheer_07";
    std::string fielderCheer_8_AnimationStr = "cut_sce_origin_fielder_cheer_08";
    std::string fielderCheer_9_AnimationStr = "cut_sce_origin_fielder_cheer_09";
    std::string fielderCheer_10_AnimationStr = "cut_sce_origin_fielder_cheer_10";
    std::string keeperCheer_11_AnimationStr = "cut_sce_origin_keeper_cheer_11";
    // Exits come in four sets of eleven: neutral, lost, won and nagin won. Each set has its own
    // table, so the outcome is chosen by passing a table and the slot stays as it was.
    std::string fielderExit_Neutral_1_AnimationStr = "cut_sce_origin_fielder_exit_neutral_01";
    std::string fielderExit_Neutral_2_AnimationStr = "cut_sce_origin_fielder_exit_neutral_02";
    std::string fielderExit_Neutral_3_AnimationStr = "cut_sce_origin_fielder_exit_neutral_03";
    std::string fielderExit_Neutral_4_AnimationStr = "cut_sce_origin_fielder_exit_neutral_04";
    std::string fielderExit_Neutral_5_AnimationStr = "cut_sce_origin_fielder_exit_neutral_05";
    std::string fielderExit_Neutral_6_AnimationStr = "cut_sce_origin_fielder_exit_neutral_06";
    std::string fielderExit_Neutral_7_AnimationStr = "cut_sce_origin_fielder_exit_neutral_07";
    std::string fielderExit_Neutral_8_AnimationStr = "cut_sce_origin_fielder_exit_neutral_08";
    std::string fielderExit_Neutral_9_AnimationStr = "cut_sce_origin_fielder_exit_neutral_09";
    std::string fielderExit_Neutral_10_AnimationStr = "cut_sce_origin_fielder_exit_neutral_10";
    std::string keeperExit_Neutral_11_AnimationStr = "cut_sce_origin_keeper_exit_neutral_11";
    // A slot's lost and won states differ in that one word, as in "exit_lost_01" and
    // "exit_won_01", so a default pasted into the wrong set is easy to overlook and would still
    // compile.
    std::string fielderExit_Lost_1_AnimationStr = "cut_sce_origin_fielder_exit_lost_01";
    std::string fielderExit_Lost_2_AnimationStr = "cut_sce_origin_fielder_exit_lost_02";
    std::string fielderExit_Lost_3_AnimationStr = "cut_sce_origin_fielder_exit_lost_03";
    std::string fielderExit_Lost_4_AnimationStr = "cut_sce_origin_fielder_exit_lost_04";
    std::string fielderExit_Lost_5_AnimationStr = "cut_sce_origin_fielder_exit_lost_05";
    std::string fielderExit_Lost_6_AnimationStr = "cut_sce_origin_fielder_exit_lost_06";
    std::string fielderExit_Lost_7_AnimationStr = "cut_sce_origin_fielder_exit_lost_07";
    std::string fielderExit_Lost_8_AnimationStr = "cut_sce_origin_fielder_exit_lost_08";
    std::string fielderExit_Lost_9_AnimationStr = "cut_sce_origin_fielder_exit_lost_09";
    std::string fielderExit_Lost_10_AnimationStr = "cut_sce_origin_fielder_exit_lost_10";
    std::string keeperExit_Lost_11_AnimationStr = "cut_sce_origin_keeper_exit_lost_11";
    std::string fielderExit_Won_1_AnimationStr = "cut_sce_origin_fielder_exit_won_01";
    std::string fielderExit_Won_2_AnimationStr = "cut_sce_origin_fielder_exit_won_02";
    std::string fielderExit_Won_3_AnimationStr = "cut_sce_origin_fielder_exit_won_03";
    std::string fielderExit_Won_4_AnimationStr = "cut_sce_origin_fielder_exit_won_04";
    std::string fielderExit_Won_5_AnimationStr = "cut_sce_origin_fielder_exit_won_05";
    std::string fielderExit_Won_6_AnimationStr = "cut_sce_origin_fielder_exit_won_06";
    std::string fielderExit_Won_7_AnimationStr = "cut_sce_origin_fielder_exit_won_07";
    std::string fielderExit_Won_8_AnimationStr = "cut_sce_origin_fielder_exit_won_08";
    std::string fielderExit_Won_9_AnimationStr = "cut_sce_origin_fielder_exit_won_09";
    std::string fielderExit_Won_10_AnimationStr = "cut_sce_origin_fielder_exit_won_10";
    std::string keeperExit_Won_11_AnimationStr = "cut_sce_origin_keeper_exit_won_11";
    // A separate set from the plain won exits, reached only through kExitNaginWon. Of does not
    // fall back from one set to the other: if a field here is emptied, the lookup returns the
    // empty text.
    std::string fielderExit_NaginWon_1_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_01";
    std::string fielderExit_NaginWon_2_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_02";
    std::string fielderExit_NaginWon_3_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_03";
    std::string fielderExit_NaginWon_4_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_04";
    std::string fielderExit_NaginWon_5_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_05";
    std::string fielderExit_NaginWon_6_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_06";
    std::string fielderExit_NaginWon_7_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_07";
    std::string fielderExit_NaginWon_8_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_08";
    std::string fielderExit_NaginWon_9_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_09";
    std::string fielderExit_NaginWon_10_AnimationStr = "cut_sce_origin_fielder_exit_nagin_won_10";
    std::string keeperExit_NaginWon_11_AnimationStr = "cut_sce_origin_keeper_exit_nagin_won_11";
    // Handshakes stop at slot 6 and include no keeper entry. The defaults spell "handshake" as one
    // word although the field names split it, so a state name cannot be derived from its field
    // name by rule.
    std::string fielder_HandShake_1_AnimationStr = "cut_sce_origin_fielder_handshake_01";
    std::string fielder_HandShake_2_AnimationStr = "cut_sce_origin_fielder_handshake_02";
    std::string fielder_HandShake_3_AnimationStr = "cut_sce_origin_fielder_handshake_03";
    std::string fielder_HandShake_4_AnimationStr = "cut_sce_origin_fielder_handshake_04";
    std::string fielder_HandShake_5_AnimationStr = "cut_sce_origin_fielder_handshake_05";
    std::string fielder_HandShake_6_AnimationStr = "cut_sce_origin_fielder_handshake_06";

    /// By slot, from 1.
    static const Slots kEntry, kCheer, kExitNeutral, kExitLost, kExitWon, kExitNaginWon;
    /// Slots 1 to 6.
    static const std::array<std::string FielderCutSceneClips::*, 6> kHandShake;

    /// The state of that slot; empty outside 1 to 11.
    std::string Of(const Slots& slots, int slot) const {
        // The range test has to come first, because slot 0 would index before the start of the
        // array and slot 12 past its end. Subtracting 1 turns the slot into an index:
        // Of(kExitLost, 3) takes slots[2], which points at fielderExit_Lost_3_AnimationStr, and by
        // default returns "cut_sce_origin_fielder_exit_lost_03". The subscript binds tighter than
        // ->*, so no brackets are needed around it. The result is a copy, so it stays valid after
        // the field changes or the object is gone.
        return slot >= 1 && slot <= 11 ? this->*slots[slot - 1] : std::string();
    }

    // Names all 72 string fields in the order they are declared: six sets of eleven, then the six
    // handshakes. The static tables are left out, since they are shared by all objects and hold
    // pointers rather than settings. Renaming a field means changing it here, in its declaration
    // and in its table; adding one calls for the same three places, and nothing in the declaration
    // itself reports a name forgotten here.
    REFLECT(FielderCutSceneClips, fielderEntry_1_AnimationStr, fielderEntry_2_AnimationStr,
            fielderEntry_3_AnimationStr, fielderEntry_4_AnimationStr, fielderEntry_5_AnimationStr,
            fielderEntry_6_AnimationStr, fielderEntry_7_AnimationStr, fielderEntry_8_AnimationStr,
            fielderEntry_9_AnimationStr, fielderEntry_10_AnimationStr, keeperEntry_11_AnimationStr,
            fielderCheer_1_AnimationStr, fielderCheer_2_AnimationStr, fielderCheer_3_AnimationStr,
            fielderCheer_4_AnimationStr, fielderCheer_5_AnimationStr, fielderCheer_6_AnimationStr,
            fielderCheer_7_AnimationStr, fielderCheer_8_AnimationStr, fielderCheer_9_AnimationStr,
            fielderCheer_10_AnimationStr, keeperCheer_11_AnimationStr,
            fielderExit_Neutral_1_AnimationStr, fielderExit_Neutral_2_AnimationStr,
            fielderExit_Neutral_3_AnimationStr, fielderExit_Neutral_4_AnimationStr,
            fielderExit_Neutral_5_AnimationStr, fielderExit_Neutral_6_AnimationStr,
            fielderExit_Neutral_7_AnimationStr, fielderExit_Neutral_8_AnimationStr,
            fielderExit_Neutral_9_AnimationStr, fielderExit_Neutral_10_AnimationStr,
            keeperExit_Neutral_11_AnimationStr, fielderExit_Lost_1_AnimationStr,
            fielderExit_Lost_2_AnimationStr, fielderExit_Lost_3_AnimationStr,
            fielderExit_Lost_4_AnimationStr, fielderExit_Lost_5_AnimationStr,
            fielderExit_Lost_6_AnimationStr, fielderExit_Lost_7_AnimationStr,
            fielderExit_Lost_8_AnimationStr, fielderExit_Lost_9_AnimationStr,
            fielderExit_Lost_10_AnimationStr, keeperExit_Lost_11_AnimationStr,
            fielderExit_Won_1_AnimationStr, fielderExit_Won_2_AnimationStr,
            fielderExit_Won_3_AnimationStr, fielderExit_Won_4_AnimationStr,
            fielderExit_Won_5_AnimationStr, fielderExit_Won_6_AnimationStr,
            fielderExit_Won_7_AnimationStr, fielderExit_Won_8_AnimationStr,
            fielderExit_Won_9_AnimationStr, fielderExit_Won_10_AnimationStr,
            keeperExit_Won_11_AnimationStr, fielderExit_NaginWon_1_AnimationStr,
            fielderExit_NaginWon_2_AnimationStr, fielderExit_NaginWon_3_AnimationStr,
            fielderExit_NaginWon_4_AnimationStr, fielderExit_NaginWon_5_AnimationStr,
            fielderExit_NaginWon_6_AnimationStr, fielderExit_NaginWon_7_AnimationStr,
            fielderExit_NaginWon_8_AnimationStr, fielderExit_NaginWon_9_AnimationStr,
            fielderExit_NaginWon_10_AnimationStr, keeperExit_NaginWon_11_AnimationStr,
            fielder_HandShake_1_AnimationStr, fielder_HandShake_2_AnimationStr,
            fielder_HandShake_3_AnimationStr, fielder_HandShake_4_AnimationStr,
            fielder_HandShake_5_AnimationStr, fielder_HandShake_6_AnimationStr);
};

}  // namespace game
