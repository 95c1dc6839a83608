/*
 * Builds the record that a player publishes and takes in the one that the opponent published. The
 * setters fill it, Get_Json turns it into text, and ConvertFromJson parses such text and copies it
 * in through the same setters.
 */
#include "game/session/records/player_data_container.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"

namespace game {

void PlayerDataContainer::Set_Profile(std::string newName, int newXpLevel, int newProfileIndex,
                                      int newMmr) {
    name = std::move(newName);
    xpLevel = newXpLevel;
    profileIndex = newProfileIndex;
    mmr = newMmr;
}

void PlayerDataContainer::Set_CarData(BatCardData bat, std::vector<UserPlayerCard> team) {
    // Logged before the move below, which would leave bat.name unspecified.
    log::Info("Oppo Bat name:{}", bat.name);
    oppoBat = std::move(bat);
    oppoTeam = std::move(team);
}

BatCardData PlayerDataContainer::Get_Bat() const {
    return oppoBat.cardProperties ? oppoBat : BatCardData{.cardProperties = BatCardProperties{}};
}

std::string PlayerDataContainer::Get_Json() const {
    const std::string written = json::Write(*this, json::Absent::LeftOut);
    log::Info("{}", written);
    return written;
}

PlayerDataContainer& PlayerDataContainer::ConvertFromJson(std::string_view data) {
    if (data.empty()) return *this;
    // Parses into a separate object first, so bad text cannot leave this one half filled.
    const auto read = json::TryRead<PlayerDataContainer>(data);
    if (!read) {
        log::Error("The other player's record can't be read");
        return *this;
    }
    Set_Profile(read->name, read->xpLevel, read->profileIndex, read->mmr);
    // Goes through Get_Bat rather than oppoBat, so after a readable text the stored bat has
    // cardProperties even if the sender's had none.
    Set_CarData(read->Get_Bat(), read->oppoTeam);
    return *this;
}

}  // namespace game
