/*
 * Works out which signer's details stand for a bat.
 */
#include "game/cards/records/bat_card_data.h"

namespace game {

BatCardProperties BatCardProperties::AsCarried() const {
    BatCardProperties carried = *this;
    // On a tie the first player stays. With powers 70 and 85 the second player's details replace
    // the first's, and the `player_2_` fields keep their values.
    if (bat_type != "Dual" || player_2_bat_power <= player_1_bat_power) return carried;
    carried.player_1_bat_power = player_2_bat_power;
    carried.player_1_grip_color = player_2_grip_color;
    carried.player_1_grip_url = player_2_grip_url;
    carried.player_1_name = player_2_name;
    carried.player_1_sign = player_2_sign;
    carried.player_1_sign_texture = player_2_sign_texture;
    return carried;
}

}  // namespace game
