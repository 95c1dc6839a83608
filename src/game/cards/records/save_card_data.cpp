/*
 * Flattens an in-memory player card into its saved form, the reverse of the `UserPlayerCard`
 * constructor that takes a `SaveCardData`.
 */
#include "game/cards/records/save_card_data.h"

#include "game/cards/records/user_player_card.h"

namespace game {

// `cardId` is empty until the master card has been looked up; `shotId`, `friendlyId` and
// `skillProps` keep their defaults.
SaveCardData::SaveCardData(const UserPlayerCard& card)
    : orva_id(card.orva_id),
      name(card.orva_Name),
      asset_url(card.orva_AssetUrl),
      cardType(CardType::PlayerCard),
      cardId(card.playerCard ? card.playerCard->unique_id : ""),
      category(card.category),
      level(card.level),
      playerType(card.playerType),
      playerRole(card.playerRole),
      playerGender(card.playerGender),
      playerDominantHand(card.playerDominantHand),
      isRental(card.isRental),
      isVirtualCard(card.isVirtualCard),
      upgradable_cards(card.upgradable_cards),
      cardProperties(card.properties),
      _id(card._id) {}

}  // namespace game
