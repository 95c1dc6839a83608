/*
 * Nested plain records, with no logic of their own: a bag holds slots, and a slot holds its
 * possible items with their probabilities.
 */
#pragma once

#include "game/cards/records/kit_bag_records.h"

// Kit bags as they are authored in content.
namespace game {

// Counts from 1, so a zero in the data matches no enumerator.
enum class CardOwnership { Any = 1, Old, New };

struct CardLevelSplit {
    int totalCards = 0, noOfSlots = 0, minimumPerSlot = 0, variableForAllSlots = 0;

    REFLECT(CardLevelSplit, totalCards, noOfSlots, minimumPerSlot, variableForAllSlots);
};

// `cardType` reads PlayerCard by default even for coins, so look at `itemType` first.
struct KitBagSlotSingleItem {
    KitBagSlotItemType itemType = KitBagSlotItemType::Coins;
    CardType cardType = CardType::PlayerCard;
    int itemProbability = 0, minProperty = 0, maxProperty = 0;

    REFLECT(KitBagSlotSingleItem, itemType, cardType, itemProbability, minProperty, maxProperty);
};

struct KitBagSlot {
    CardOwnership cardOwnership = CardOwnership::Any;
    std::vector<int> cardLevelProbability;
    std::vector<KitBagSlotSingleItem> slotItem;

    REFLECT(KitBagSlot, cardOwnership, cardLevelProbability, slotItem);
};

// `totalCards` and `totalSlots` are stored numbers, not computed from the lists beside them.
struct KitBag {
    std::string name, kitId;
    int totalCards = 0;
    std::vector<CardLevelSplit> cardLevelSplit;  ///< By `CardLevel`.
    int unlockTimeInSecs = 0, unlockNowGemCount = 0, totalSlots = 0;
    std::vector<KitBagSlot> kitBagSlots;

    REFLECT(KitBag, name, kitId, totalCards, cardLevelSplit, unlockTimeInSecs, unlockNowGemCount,
            totalSlots, kitBagSlots);
};

// Wraps the bag one level deeper, as the single field of an outer record.
struct KitBagCreator {
    KitBag kitBag;

    REFLECT(KitBagCreator, kitBag);
};

}  // namespace game
