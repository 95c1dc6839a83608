/*
 * Describes the store's coin, cash, kit, card and ticket offers for content. StoreDataCreator
 * gathers one list per kind of offer, and CashForCardData holds the price steps of store cards.
 * Several pack types resemble those in store_packs.h but are separate types with partly different
 * field names, so going from one form to the other means copying field by field.
 * SingleStoreCardData is the exception and is shared.
 */
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/session/records/store_packs.h"

namespace engine {
// A forward declaration is enough while the records only name it inside Asset<Sprite>, and it
// keeps the full sprite definition out of this header.
struct Sprite;
}

// The store's offers as they are authored in content.
namespace game {

struct CoinPackData {
    std::string title;
    Asset<Sprite> mainImg;
    int coinAmount = 0, cashReqAmount = 0, percentageExtra = 0;
    bool isBestValuePack = false, isMostPopularPack = false;

    REFLECT(CoinPackData, title, mainImg, coinAmount, cashReqAmount, percentageExtra,
            isBestValuePack, isMostPopularPack);
};

struct CashPackData {
    int cashAmount = 0, percentageExtra = 0;
    bool isBestValuePack = false, isMostPopularPack = false;

    REFLECT(CashPackData, cashAmount, percentageExtra, isBestValuePack, isMostPopularPack);
};

struct KitPackData {
    // Called kitbagId in KitbagStoreData; the other three fields have the same names there.
    std::string kitId;
    int orignalPrice = 0, finalePrice = 0;
    bool is_Prize_In_RealMoney = false;

    REFLECT(KitPackData, kitId, orignalPrice, finalePrice, is_Prize_In_RealMoney);
};

struct CardPackData {
    std::string title;
    CardType cardType = CardType::PlayerCard;
    std::string cardId;
    int cashReqAmount = 0;

    REFLECT(CardPackData, title, cardType, cardId, cashReqAmount);
};

enum class TicketType { Bronze, Silver, Gold };

struct TicketPackData {
    std::string title;
    Asset<Sprite> mainImg;
    TicketType ticketType = TicketType::Bronze;
    int ticketAmount = 0, percentageExtra = 0;
    bool isBestValuePack = false, isMostPopularPack = false;

    REFLECT(TicketPackData, title, mainImg, ticketType, ticketAmount, percentageExtra,
            isBestValuePack, isMostPopularPack);
};

struct StoreDataCreator {
    std::vector<CashPackData> cashPacks;
    std::vector<CoinPackData> coinPacks;
    std::vector<SingleStoreCardData> newCardPack;
    std::vector<KitPackData> kitPacks;
    std::vector<CardPackData> cardPacks;
    std::vector<TicketPackData> ticketPacks;

    REFLECT(StoreDataCreator, cashPacks, coinPacks, newCardPack, kitPacks, cardPacks, ticketPacks);
};

struct SingleStepCashCardData {
    int noOfCards = 0;
    std::vector<int> cashForCardGrade;

    REFLECT(SingleStepCashCardData, noOfCards, cashForCardGrade);
};

/// Each purchase of a store card takes it to the next of these prices.
struct CashForCardData {
    // The order is the order of purchases, so inserting or sorting steps changes what later
    // purchases cost.
    std::vector<SingleStepCashCardData> allCashCardData;

    REFLECT(CashForCardData, allCashCardData);
};

}  // namespace game
