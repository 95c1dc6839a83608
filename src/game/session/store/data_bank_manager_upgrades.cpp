/*
 * Prices card upgrades and carries them out through the server, for VRD and NVRD cards. A request
 * is recorded for analytics and sent, and its callback then updates the balance or coins, brings
 * the card up to date and raises either the success or the failure event. The VRD reply holds a
 * whole new card, while the NVRD reply holds new values that are written into the card the caller
 * passed.
 */
#include "game/session/store/data_bank_manager.h"

#include "engine/core/json_records.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/util/find.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/economy_replies.h"
#include "game/session/services/analytics_event_recorder.h"

namespace game {
namespace {

struct UpgradedCardData {
    std::string balance;
    SaveCardData upgraded_card;

    REFLECT(UpgradedCardData, balance, upgraded_card);
};

// The copies are optional so that a reply without them can be told from one with zero copies and
// be refused.
struct NVRDUpgradedCardData {
    int newLevel = 0;
    std::optional<UpgradableCards> upgradable_cards;
    int availableCoins = 0;

    REFLECT(NVRDUpgradedCardData, newLevel, upgradable_cards, availableCoins);
};

// Prices are listed from the grade's start level. If a grade starts at level 5, level 7 reads
// index 2, the third price. Outside the list the result is 0, which callers can't tell from a
// price of 0.
int UpgradePrice(const PlayerCardUpgradeData& tables, CardLevel grade, int level) {
    if (!card_levels::HasLevels(grade)) return 0;
    // Pointers avoid copying the tables. Their order must follow the numbers of CardLevel.
    const std::array byGrade{&tables.ROOKIE, &tables.RARE, &tables.EPIC, &tables.LEGEND};
    const std::vector<int>& prices = byGrade[static_cast<int>(grade)]->coinsForNextLevelUpgrade;
    const int index = level - card_levels::StartLevel(grade);
    if (index >= 0 && index < std::ssize(prices)) return prices[index];
    log::Info("We are out of Bound here for rookie Required Upgrade count{}{}",
              grade == CardLevel::Common ? "" : " ", index);
    return 0;
}

// The card must have its playerCard set, as value() throws otherwise.
void RecordUpgrade(AnalyticsEvent event, const UserPlayerCard& card) {
    log::Info("Vrd Card Upgrading  Now");
    AnalyticsEventRecorder::LogEvent(
        event, {{"orva_id", card.orva_id}, {"cardId", card.playerCard.value().unique_id}});
}

// For a request the server turned down: listeners get the server's own reason.
void ReportRefusal(DataBankManager& store, const APIResponse& answer, std::string_view side) {
    log::Info("Failed to Upgrade {} Card boy.... better luck next Time!!!", side);
    store.OnCardUpgrade_Failed.Raise(answer.Reason());
}

// For a reply that came without an error but can't be used. Listeners get a fixed text, and the
// message goes to the log.
void ReportUnusableAnswer(DataBankManager& store, const APIResponse& answer) {
    log::Info("Got Issue in upgrade :{}", answer.Message());
    store.OnCardUpgrade_Failed.Raise("Failed to Upgrade");
}

std::string CopiesLine(const UserPlayerCard& card) {
    return fmt::format(" New Data after Upgrade is  owned ={} total :{}",
                       card.upgradable_cards.user_owned, card.upgradable_cards.total_needed);
}

}  // namespace

// Shares its lookup with the coin price below, but reads the other configuration table.
int DataBankManager::Get_UpgradeRequired_UT(CardLevel grade, int requiredLevel) const {
    return UpgradePrice(Config().playerCardUpgradeData, grade, requiredLevel);
}

int DataBankManager::Get_UpgradeRequired_Coins(CardLevel grade, int requiredLevel) const {
    return UpgradePrice(Config().nonVrdplayerCardUpgradeData, grade, requiredLevel);
}

// A card that is not in the list has 0 copies left.
int DataBankManager::Get_UpgradableCardsCount(std::string_view cardId) const {
    const auto entry = FindBy(vrdUpgradableCardsList, &VrdUpgradableCards::playerId, cardId);
    return entry ? entry->cardsLeft : 0;
}

bool DataBankManager::Check_UpgradecardInCollection(std::string_view cardId) const {
    const auto entry = FindBy(vrdUpgradableCardsList, &VrdUpgradableCards::playerId, cardId);
    return entry && entry->nftOwned;
}

void DataBankManager::UpgradeplayerCard_VRD(const UserPlayerCard& card) {
    RecordUpgrade(AnalyticsEvent::upgrade_nft, card);
    ServerManager::Instance->UpgradeCard_VRD(
        card.orva_id, WhileAlive(this, &DataBankManager::OnVRDCardUpgradeCallback));
}

// Nothing is changed locally until the reply has been read, so a refusal leaves the state as it
// was.
void DataBankManager::OnVRDCardUpgradeCallback(const APIResponse& answer) {
    if (answer.Error) return ReportRefusal(*this, answer, "VRD");
    const auto upgrade =
        json::TryRead<UpgradedCardData>(answer.ResponseData, json::Reading::Lenient);
    if (!upgrade) return ReportUnusableAnswer(*this, answer);
    // Raised before the card is checked, so listeners learn the new balance even if the card then
    // proves unusable.
    OnBalanceUpdate.Raise({.vorlin_point_balance = upgrade->balance});

    const auto card = std::make_shared<UserPlayerCard>(upgrade->upgraded_card);
    // The reply has no master data, so it is looked up by card id. Without it the upgrade is
    // reported as failed.
    card->playerCard = PlayerCardWithId(upgrade->upgraded_card.cardId, true);
    if (card->orva_id.empty() || !card->playerCard) return ReportUnusableAnswer(*this, answer);
    Check_AuctionPlayer(*card->playerCard, card->orva_id);
    // Must run before the event, so that listeners receive a completed card.
    Set_CurrentCardLevel(*card);
    log::Info("{}", CopiesLine(*card));
    OnCardUpgrade_Successfull.Raise(card);
}

void DataBankManager::UpgradeplayerCard_NVRD(std::shared_ptr<UserPlayerCard> card) {
    RecordUpgrade(AnalyticsEvent::upgrade_NVRD, *card);
    // The callback holds the shared pointer, which keeps the card alive until the reply arrives.
    ServerManager::Instance->UpgradeCard_NVRD(
        card->orva_id, WhileAlive(this, [this, card](const APIResponse& answer) {
            OnCardUpgrade_NVRD(answer, card);
        }));
}

void DataBankManager::OnCardUpgrade_NVRD(const APIResponse& answer,
                                         const std::shared_ptr<UserPlayerCard>& card) {
    if (answer.Error) return ReportRefusal(*this, answer, "NVRD");
    const auto upgrade = json::TryRead<NVRDUpgradedCardData>(answer.ResponseData);
    if (!card || !upgrade || !upgrade->upgradable_cards) return ReportUnusableAnswer(*this, answer);
    // Comes after the checks, so an unusable reply leaves the coins alone.
    UpdateVekCoins(upgrade->availableCoins);

    // The level is kept in two places, which must stay equal.
    card->level = card->properties.currentLevel = upgrade->newLevel;
    card->upgradable_cards = *upgrade->upgradable_cards;
    Set_CurrentCardLevel(*card);
    log::Info("{} ,New Level :{} : {}", CopiesLine(*card), card->level,
              card->properties.currentLevel);
    // Passes on the same object that the caller handed in, now changed, so other holders see the
    // new level too.
    OnCardUpgrade_Successfull.Raise(card);
}

}  // namespace game
