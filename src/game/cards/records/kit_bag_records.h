#pragma once

#include <vector>

#include "game/cards/records/card.h"

// Kit bags as the server knows them.
namespace game {

enum class KitBagSlotItemType { Coins, Cash, Card, BunchOfCards, CoinReward };
enum class KitBagSlotStatus { Empty, Locked, Running, Ready };
/// Of a slot on the free side. `Waiting` means that its timer has not been started.
enum class KitbagUnlockStatus { Ready, InProgress, Waiting };

struct KitBagSlotResult {
    KitBagSlotItemType itemType = KitBagSlotItemType::Coins;
    CardType cardType = {};
    CardLevel cardLevel = CardLevel::Common;
    std::string cardId;
    int itemQuantity = 0;

    REFLECT(KitBagSlotResult, itemType, cardType, cardLevel, cardId, itemQuantity);
};

/// What came out of a tradeable kit bag, in the order it is revealed.
struct KitBagOpeningResult {
    std::string kitId;  ///< The `_id` of an `ORVA_KitBag`.
    std::vector<KitBagSlotResult> kitBagSlotResults;

    REFLECT(KitBagOpeningResult, kitId, kitBagSlotResults);
};

struct UserKitBagSingleSlotData {
    std::string kitId;  ///< The `_id` of an `ORVA_KitBag`; empty for an empty slot.
    KitBagSlotStatus slotStatus = KitBagSlotStatus::Empty;
    std::string unlockingTime;  ///< When the slot turns ready, as `DateTime` text.
    int watchVideoOnSlotCount = 0;

    REFLECT(UserKitBagSingleSlotData, kitId, slotStatus, unlockingTime, watchVideoOnSlotCount);
};

struct UserKitBagData {
    int currentOpenKitBagSlot = 0;  ///< The slot that is unlocking, or -1.
    std::vector<UserKitBagSingleSlotData> kitBagSlotData;

    REFLECT(UserKitBagData, currentOpenKitBagSlot, kitBagSlotData);
};

struct ORVA_KitBag {
    std::string _id, name;
    std::string kitId;  ///< Selects the art.
    int totalCards = 0, unlockTimeInSecs = 0, unlockNowGemCount = 0, totalSlots = 0;
    int vrd = 0;                        ///< The number of the `GameMode` that offers it.
    std::vector<int> card_grade_split;  ///< Cards by `CardLevel`.

    REFLECT(ORVA_KitBag, _id, name, kitId, totalCards, unlockTimeInSecs, unlockNowGemCount,
            totalSlots, vrd, card_grade_split);
};

struct ORVA_DropConfigReward {
    std::string kitbagId;
    int win = 0, lose = 0;  ///< 1 drops it after a win, or a loss.
    int streak = 0;         ///< Also drops at every multiple of this many wins in a row.
    int total_matches = 0;  ///< 1 drops it after every match.

    REFLECT(ORVA_DropConfigReward, kitbagId, win, lose, streak, total_matches);
};

/// What may drop for players from level `min` up to, but not at, `max`.
struct ORVA_DropConfig {
    std::string _id;
    int min = 0, max = 0;
    std::vector<ORVA_DropConfigReward> reward;

    REFLECT(ORVA_DropConfig, _id, min, max, reward);
};

struct CardQuantity {
    int ROOKIE = 0, RARE = 0, EPIC = 0, LEGEND = 0;

    REFLECT(CardQuantity, ROOKIE, RARE, EPIC, LEGEND);
};

struct CardSplitData {
    REFLECT(CardSplitData);
};

struct CardGradeSplit {
    std::vector<CardSplitData> cardGradeSplitData;

    REFLECT(CardGradeSplit, cardGradeSplitData);
};

}  // namespace game
