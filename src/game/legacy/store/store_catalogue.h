#pragma once

#include "engine/assets/asset.h"
#include "game/cards/records/card.h"
#include "game/prelude.h"
#include "game/session/records/store_packs.h"

namespace engine {
struct Sprite;
}  // namespace engine

// The single-player store's catalogue: data built into the game, not a server's answer. Its
// records have a namespace of their own, for the session's store has records of the same names and
// other members (session/records/store_catalogue.h).
namespace game::data_creators {

struct CoinPackData {
    std::string title;
    Asset<Sprite> mainImg;
    int coinAmount = 0, cashReqAmount = 0;
    /// The bonus, in percent; 0 for none.
    int percentageExtra = 0;
    bool isBestValuePack = false, isMostPopularPack = false;

    REFLECT(CoinPackData, title, mainImg, coinAmount, cashReqAmount, percentageExtra,
            isBestValuePack, isMostPopularPack);
};

struct KitPackData {
    std::string kitId;
    int orignalPrice = 0, finalePrice = 0;  ///< Cash, before and after the discount.

    REFLECT(KitPackData, kitId, orignalPrice, finalePrice);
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
    std::vector<CoinPackData> coinPacks;
    /// Player cards for cash or for videos, in store-card positions 0, 1, 2...
    std::vector<SingleStoreCardData> newCardPack;
    std::vector<KitPackData> kitPacks;
    std::vector<CardPackData> cardPacks;
    std::vector<TicketPackData> ticketPacks;

    void ClearData() {
        coinPacks.clear();
        kitPacks.clear();
    }
    static constexpr auto kBuiltIn = "Store/StoreData";
    /// A catalogue of the content, by its name there.
    static StoreDataCreator Load(std::string_view name = kBuiltIn);

    REFLECT(StoreDataCreator, coinPacks, newCardPack, kitPacks, cardPacks, ticketPacks);
};

/// One step of a store card's cash price: how many cards it lasts, and the price by card grade.
struct SingleStepCashCardData {
    int noOfCards = 0;
    std::vector<int> cashForCardGrade;

    REFLECT(SingleStepCashCardData, noOfCards, cashForCardGrade);
};

struct CashForCardData {
    std::vector<SingleStepCashCardData> allCashCardData;

    static CashForCardData Load();

    REFLECT(CashForCardData, allCashCardData);
};

}  // namespace game::data_creators
