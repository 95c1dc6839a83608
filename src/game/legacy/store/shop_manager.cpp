/*
 * Builds the store's tabs from the catalogue and watches for changed card offers. Awake loads the
 * catalogue and the cash steps; Start then compares card ids with the saved file and opens the
 * coin tab. A tab click marks its button, clears the row and fills it again from the catalogue. A
 * card is known throughout by its position in the catalogue's whole card list, which is also the
 * key of its video and cash counters.
 */
#include "game/legacy/store/shop_manager.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/home/popups/generic_popup.h"
#include "game/legacy/store/single_card_store_pack_manager.h"
#include "game/legacy/store/single_coin_pack_store_manager.h"
#include "game/legacy/store/single_kit_pack_store_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/data_files.h"

namespace game {
namespace {

using platform::DataFiles;

// The bag's id is appended directly, so the closing slash has to stay.
const std::string kKitArt = "UI/ORVA_Kitbag/Closed/";
constexpr auto kNoMoney =
    "There is no real money in this game: coins come from matches, the "
    "spin wheel and the daily gift.";

// Falls back to the log when no popup exists, so callers need not check for one.
void Tell(const std::string& text) {
    if (!GenericPopup::instance) return log::Info("{}", text);
    GenericPopup::instance->ShowPopup(
        {.Header = "STORE", .Content = text, .YesButtonString = "OK"});
}

// The new rows become children of the list straight away, which is what the child count in
// ListOffers relies on. A count of 0 gives an empty vector.
template <class View>
std::vector<Ref<View>> Rows(const Ref<Node>& list, const Ref<View>& prefab, size_t count) {
    std::vector<Ref<View>> rows(count);
    for (Ref<View>& row : rows) {
        row = Instantiate(prefab, list);
        row->SetActive(true);
    }
    return rows;
}

}  // namespace

REGISTER(ShopManager);

void ShopManager::Awake() {
    // Must be loaded before Check_CardIndexes runs, since the ids are compared with this catalogue
    // and the file is written from it.
    so_StoreDataCreator = data_creators::StoreDataCreator::Load(catalogue);
    cashCardData = data_creators::CashForCardData::Load();
}

void ShopManager::Start() {
    Check_CardIndexes();
    OnClick_Tab(static_cast<int>(Filter::Coin));
}

// Compares ids position by position. If the file holds a, b, c and the catalogue a, x, c, only
// position 1 has its counters reset, and the file is then rewritten with the new ids.
void ShopManager::Check_CardIndexes() {
    log::Info("Checking the store cards against {}", Filename);
    LoadFile_CardId();
    bool changed = false;
    const std::vector<SingleStoreCardData>& cards = so_StoreDataCreator.newCardPack;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Guards the read of the saved ids below: the comparison ends at the first position the
        // file does not cover.
        if (i >= m_storeCardId.ids.size()) {
            log::Info("Something is wrong , Local Store Ids and server Ids length not matched");
            break;
        }
        if (m_storeCardId.ids[i] == cards[i].Id) continue;
        // The counters are the signed-in player's; without one there are none to start again.
        if (const Ref<DataBankManager> store = DataBankManager::Instance()) {
            store->Reset_CashCount(static_cast<int>(i));
            store->Reset_WatchedVideoCount(static_cast<int>(i));
        }
        changed = true;
    }
    if (changed) SaveFile_CardId();
}

void ShopManager::LoadFile_CardId() {
    // On a first run the file is written from the current catalogue, so the comparison that
    // follows finds no change and resets no counters.
    if (!DataFiles::Exists(Filename)) SaveFile_CardId();
    m_storeCardId.Reset();
    // Unreadable text is no ids: the file is written again at the next change.
    if (const auto stored = json::TryRead<CardIDData>(DataFiles::Read(Filename).value_or("")))
        m_storeCardId = *stored;
    else
        log::Warning("{} can't be read", Filename);
}

void ShopManager::SaveFile_CardId() {
    // The ids are gathered anew from the catalogue, so the file's order is the card positions that
    // Check_CardIndexes compares.
    m_storeCardId.Reset();
    for (const SingleStoreCardData& card : so_StoreDataCreator.newCardPack)
        m_storeCardId.ids.push_back(card.Id);
    const std::string text = json::Write(m_storeCardId);
    log::Info("{}", text);
    DataFiles::Write(Filename, text);
}

void ShopManager::Set_SelectedFilter_Sprite(Filter filter) {
    m_Filter = filter;
    // The order must follow the Filter enum, because the index is compared with the enum's value:
    // Card is 2 and lights btn_Card.
    const Ref<Node> marks[] = {btn_Coin, btn_Cash, btn_Card, btn_Kitbag};
    for (int tab = 0; tab < std::ssize(marks); ++tab)
        marks[tab]->SetActive(tab == static_cast<int>(filter));
}

void ShopManager::OnClick_RewardCoins() {
    ORVA_SoundManager::Play_ButtonClick();
}

void ShopManager::OnWatchVideoSucess(const std::string& placementName) {
    log::Info("A video of {} ended; the store grants nothing for it", placementName);
}

// Takes a plain number and casts it unchecked. A number outside the enum marks no button and
// matches no case in ListOffers, so the tab shows that there are no deals.
void ShopManager::OnClick_Tab(int filter) {
    ORVA_SoundManager::Play_ButtonClick();
    Set_SelectedFilter_Sprite(static_cast<Filter>(filter));
    ListOffers(m_Filter);
}

void ShopManager::OnClick_Cash() {
    ORVA_SoundManager::Play_ButtonClick();
    Tell(kNoMoney);
}

void ShopManager::OnClick_WatchVideo() {
    ORVA_SoundManager::Play_ButtonClick();
    Tell(GenericPopup::kNoVideos);
}

// Coins, cards for cash, cards for videos and kit bags: a tab to each.
void ShopManager::ListOffers(Filter filter) {
    // The old rows must be gone before new ones are made, since the card tabs count the children
    // left in the list.
    for (const Ref<Node>& old : scrollViewContent->Children()) DestroyNow(old);
    size_t listed = 0;
    // The cards and the kit bags come with the player's session: signed out, those tabs are empty.
    const bool signedIn = static_cast<bool>(DataBankManager::Instance());
    // Also protects the code below, which uses the data bank without a check of its own in the kit
    // bag and card branches. The row has already been cleared by now.
    if (!signedIn && filter != Filter::Coin) return noDealsAvailableObj->SetActive(true);
    switch (filter) {
        case Filter::Coin: {
            const auto& packs = so_StoreDataCreator.coinPacks;
            const auto views = Rows(scrollViewContent, coinPackTemplate, packs.size());
            for (size_t i = 0; i < packs.size(); ++i) {
                views[i]->SetUp(packs[i].mainImg, packs[i].title, packs[i].coinAmount,
                                packs[i].cashReqAmount, static_cast<int>(i),
                                packs[i].percentageExtra, packs[i].isBestValuePack);
            }
            listed = packs.size();
            break;
        }
        case Filter::Cash:
        case Filter::Card:
            // Both card tabs share one list: Card shows the offers unlocked by videos, Cash the
            // rest.
            ListCardOffers(filter == Filter::Card);
            // Counted from the rows made, not from the catalogue, because ListCardOffers skips
            // offers of the other kind and cards it can't find.
            listed = scrollViewContent->ChildCount();
            break;
        case Filter::Kitbag: {
            const auto& kits = so_StoreDataCreator.kitPacks;
            const auto views = Rows(scrollViewContent, kitPackTemplate, kits.size());
            for (size_t i = 0; i < kits.size(); ++i) {
                // A kit the data bank does not know is still listed, with its id as the name and
                // an empty picture.
                const auto bag = DataBankManager::Instance()->Get_Kitbag(kits[i].kitId);
                views[i]->SetUp(bag ? Asset<Sprite>::Find(kKitArt + bag->kitId) : Asset<Sprite>(),
                                bag ? bag->name : kits[i].kitId, static_cast<int>(i), kits[i].kitId,
                                kits[i].orignalPrice, kits[i].finalePrice);
            }
            listed = kits.size();
            break;
        }
    }
    noDealsAvailableObj->SetActive(listed == 0);
    // Each tab opens at the start of its row.
    if (!myScrollRect) return;
    if (const Ref<engine::ui::ScrollView> row = myScrollRect->Get<engine::ui::ScrollView>())
        row->SetHorizontalPosition(0);
}

// Needs a signed-in player, which ListOffers has checked.
void ShopManager::ListCardOffers(bool forVideos) {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const auto& cards = so_StoreDataCreator.newCardPack;
    // The index runs over all cards, not just those of this tab. If cards 0 and 2 are for cash and
    // 1 for videos, the cash tab's second row still has position 2, so its counters match those
    // that Check_CardIndexes resets.
    for (size_t i = 0; i < cards.size(); ++i) {
        const SingleStoreCardData& offer = cards[i];
        if (offer.isVideoUnlock != forVideos) continue;
        // An offer whose id matches no card is left out with a warning, and the rest are still
        // listed.
        const std::optional<PlayerCard> master = store->PlayerCardWithId(offer.Id, false);
        if (!master) {
            log::Warning("The store offers {}, which no card has", offer.Id);
            continue;
        }
        const Ref<SingleCardStorePackManager> view = Rows(scrollViewContent, cardTemplate, 1)[0];
        const int position = static_cast<int>(i);
        if (forVideos) {
            view->SetUpWatchVideoCard(master->name, position,
                                      store->Get_CurrentwatchedVideo_StoreCard(position),
                                      offer.watchVideoUnlockCount, *master, false);
            continue;
        }
        // The price and the cards left come from the position's current cash step.
        const auto& steps = cashCardData.allCashCardData;
        // Past the last step the last one stays in force: with 3 steps, a stored index of 5 gives
        // step 2. Without steps the 0 is never used to read the list.
        const int step = steps.empty() ? 0
                                       : std::min(store->Get_Store_CurrentCashIndex(position),
                                                  static_cast<int>(steps.size()) - 1);
        const int grade = static_cast<int>(master->card_grade);
        // The offer's own price stands when there are no steps or the step has no price for the
        // card's grade. Without steps, left stays 0, which SetUpCashCard shows as maxed out.
        int price = offer.cashRequired, left = 0;
        if (!steps.empty()) {
            const auto& prices = steps[step].cashForCardGrade;
            if (grade < std::ssize(prices)) price = prices[grade];
            left = steps[step].noOfCards;
        }
        UserPlayerCard card;
        card.playerCard = master;
        // The true selects the locked look, so the widget is given the master card and not a card
        // the player owns.
        view->SetUpCashCard(master->name, price, card, left, position, true);
    }
}

}  // namespace game
