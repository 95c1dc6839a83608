/*
 * Builds an in-memory player card from its saved record and fills in a category that the record
 * lacks.
 */
#include "game/cards/records/user_player_card.h"

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "game/cards/records/save_card_data.h"
#include "game/foundation/util/show_log.h"

namespace game {

UserPlayerCard::UserPlayerCard(const SaveCardData& saved)
    : properties(saved.cardProperties),
      orva_id(saved.orva_id),
      orva_Name(saved.name),
      orva_AssetUrl(saved.asset_url),
      level(saved.level),
      category(saved.category),
      playerType(saved.playerType),
      playerRole(saved.playerRole),
      isVirtualCard(saved.isVirtualCard),
      isRental(saved.isRental),
      playerGender(saved.playerGender),
      playerDominantHand(saved.playerDominantHand),
      _id(saved._id),
      upgradable_cards(saved.upgradable_cards) {
    // 0 means that the server sent no category. It is then derived from the grade name, so the
    // card ends with a nonzero one: "Epic" gives 5.
    if (category != 0) return;
    ShowLog::Log("We got no catagory data in savecardData....settin it manully now",
                 LogColor::Yellow);
    category = Get_PlayerCatagory_Index(playerType);
}

int UserPlayerCard::Get_PlayerCatagory_Index(std::string_view playerType) {
    static const OrderedMap<std::string, int> kCategories{
        {"ROOKIE", 3}, {"RARE", 4}, {"EPIC", 5}, {"LEGEND", 6}};
    // Upper-casing makes the lookup blind to case; a null result, as for an empty name, falls back
    // to Rookie's 3.
    const int* category = kCategories.Find(text::Upper(playerType));
    return category ? *category : kCategories.at("ROOKIE");
}

}  // namespace game
