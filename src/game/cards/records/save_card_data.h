#pragma once

#include "game/cards/records/card.h"
#include "game/cards/records/card_properties.h"

namespace game {

struct UserPlayerCard;

/// Skill ranges, each "min/max".
struct SkillPropsData {
    std::string bt_perf_slow, bt_perf_spin, bt_perf_med, bt_perf_fast, bt_perf_swing;
    std::string bow_tech_spin, bow_tech_slow, bow_tech_med, bow_tech_fast, bow_tech_swing;

    REFLECT(SkillPropsData, bt_perf_slow, bt_perf_spin, bt_perf_med, bt_perf_fast, bt_perf_swing,
            bow_tech_spin, bow_tech_slow, bow_tech_med, bow_tech_fast, bow_tech_swing);
};

/// An owned card as the server sends it and the user record keeps it. An empty one stands for an
/// empty place in a team.
struct SaveCardData {
    std::string orva_id;  ///< Its id on the tradeable side.
    std::string name, asset_url;
    CardType cardType = {};
    std::string cardId;  ///< The master card's `unique_id`.
    int category = 0;    ///< 3 Rookie, 4 Rare, 5 Epic, 6 Legend; 0 when the server left it out.
    int level = 0;
    std::string playerType, playerRole, playerGender, playerDominantHand;
    std::string shotId, friendlyId;
    bool isRental = false, isVirtualCard = false;
    UpgradableCards upgradable_cards;
    CardProperties cardProperties;
    std::string _id;  ///< Its id on the free side.
    SkillPropsData skillProps;

    SaveCardData() = default;
    explicit SaveCardData(const UserPlayerCard& card);
    const std::string& Get_Id(bool isThisVRD) const { return isThisVRD ? orva_id : _id; }

    REFLECT(SaveCardData, orva_id, name, asset_url, cardType, cardId, category, level, playerType,
            playerRole, playerGender, playerDominantHand, shotId, friendlyId, isRental,
            isVirtualCard, upgradable_cards, cardProperties, _id, skillProps);
};

/// The playing team that matchmaking publishes to the opponent.
struct PlayerTeam {
    std::vector<SaveCardData> playingIV;

    REFLECT(PlayerTeam, playingIV);
};

}  // namespace game
