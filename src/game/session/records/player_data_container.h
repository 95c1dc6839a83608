#pragma once

#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/user_player_card.h"

namespace game {

/// What each player of an online match tells the other about itself.
struct PlayerDataContainer {
    /// The player property that it is published under.
    static constexpr const char* kPropertyKey = "PlayerDataContainer";

    std::string name;
    int xpLevel = 0, profileIndex = 0, mmr = 0;
    BatCardData oppoBat;
    std::vector<UserPlayerCard> oppoTeam;

    void Set_Profile(std::string newName, int newXpLevel, int newProfileIndex, int newMmr);
    void Set_CarData(BatCardData bat, std::vector<UserPlayerCard> team);
    const std::string& Get_Name() const { return name; }
    int Get_XpLevel() const { return xpLevel; }
    int Get_MMR() const { return mmr; }
    int Get_ProfileIndex() const { return profileIndex; }
    const std::vector<UserPlayerCard>& Get_Team() const { return oppoTeam; }
    /// Always has properties: a bat without them gives an empty card.
    BatCardData Get_Bat() const;
    std::string Get_Json() const;
    /// Takes over the other player's text; one that can't be read changes nothing.
    PlayerDataContainer& ConvertFromJson(std::string_view data);

    REFLECT(PlayerDataContainer, name, xpLevel, profileIndex, mmr, oppoBat, oppoTeam);
};

}  // namespace game
