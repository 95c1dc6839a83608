/*
 * Keeps the user's experience, levels, store card counters and welcome kits, and fills the store
 * catalogue from the configuration. Changes to the user go through ChangeUser. Video counts, a
 * cash step reset and the opening of the VRD kit are then also sent to the server, while
 * experience and single cash steps involve no server call here. Levelling up is a separate step:
 * adding experience does not raise the level by itself.
 */
#include "game/session/store/data_bank_manager.h"

#include "game/session/facade/server_manager.h"
#include "game/session/records/store_catalogue.h"

namespace game {
namespace {

/// One counter for each of the three store cards.
using Counters = std::array<int ORVA_UserData::*, 3>;

// These are pointers to members, not values, so one set of functions can read and write the
// counter of any card on whichever user record it is given.
constexpr Counters kWatchedVideos{&ORVA_UserData::current_WatchedVideo_For_StoreCard_1,
                                  &ORVA_UserData::current_WatchedVideo_For_StoreCard_2,
                                  &ORVA_UserData::current_WatchedVideo_For_StoreCard_3};
constexpr Counters kCashSteps{&ORVA_UserData::curernt_Store_CashCard_Index_1,
                              &ORVA_UserData::curernt_Store_CashCard_Index_2,
                              &ORVA_UserData::curernt_Store_CashCard_Index_3};

int ORVA_UserData::* Of(const Counters& counters, int index) {
    // Indices 0 and 1 pick their own counter; any other, such as 2, 7 or -1, picks the third, so
    // the array is not read out of bounds.
    return counters[index == 0 || index == 1 ? index : 2];
}

void SetWatchedVideos(DataBankManager& store, int index, int count) {
    store.ChangeUser([&](ORVA_UserData& user) { user.*Of(kWatchedVideos, index) = count; });
    // Read after the change, because the server takes all three counts at once and must get the
    // new one with the other two.
    const ORVA_UserData& user = store.User();
    ServerManager::Instance->UpdateStoreWatchVideoIndex(
        user.*kWatchedVideos[0], user.*kWatchedVideos[1], user.*kWatchedVideos[2], {});
}

}  // namespace

int DataBankManager::Get_XPRequired_NVRD(int level) const {
    const std::vector<int>& table = Config().levelUpConfig.levelUpXps;
    const int known = static_cast<int>(table.size());
    // Without a table nothing is required, and back() below would have no element to return.
    if (known == 0) return 0;
    // With a table of 100, 250 and 400, level 1 needs 250 and a negative level counts as 0 and
    // needs 100. Past the table the last entry is multiplied: level 3 needs 1 x 400 and level 4
    // needs 2 x 400.
    return level < known ? table[std::max(level, 0)] : (level - known + 1) * table.back();
}

bool DataBankManager::Check_LevelUp_NVRD() const {
    // An empty table makes the requirement 0, which any user would meet, so it has to be ruled out
    // first.
    return !Config().levelUpConfig.levelUpXps.empty() &&
           Get_CurrentXP_NVRD() >= Get_XPRequired_NVRD(Get_XPLevel_NVRD());
}

// Raises one level per call. Experience beyond the requirement is kept, so 300 against 250 leaves
// 50, and enough left over for another level needs another call.
void DataBankManager::Get_Xp_Reward_NVRD() {
    if (!Check_LevelUp_NVRD()) return log::Info("Don't have enough xp to Upgrade ");
    ChangeUser([&](ORVA_UserData& user) {
        user.temp_nvrd_xps = 0;
        // The requirement is that of the old level, so it must be taken off before the level goes
        // up.
        user.current_nvrd_xps -= Get_XPRequired_NVRD(user.nvrd_level);
        ++user.nvrd_level;
    });
}

void DataBankManager::Add_XP_NVRD(int amount) {
    ChangeUser([&](ORVA_UserData& user) { user.current_nvrd_xps += amount; });
}

void DataBankManager::Set_LastXP_NVRD() {
    // Notes the experience as it stands now. Add_XP_NVRD leaves this copy alone, so if it is taken
    // before adding, the gain can still be worked out.
    ChangeUser([](ORVA_UserData& user) { user.temp_nvrd_xps = user.current_nvrd_xps; });
}

void DataBankManager::Set_LevelUpBool() {
    // Clears the flag, despite the method's name.
    ChangeUser([](ORVA_UserData& user) { user.level_up_kitbag = false; });
}

void DataBankManager::Reset_XPLevels() {
    log::Info("Reseting The Player Levels");
    ChangeUser([](ORVA_UserData& user) {
        // Levels start again at 1, not 0, while all experience starts at 0.
        user.nvrd_level = user.vrd_level = 1;
        user.current_nvrd_xps = user.temp_nvrd_xps = user.current_vrd_xps = user.temp_vrd_xps = 0;
    });
}

void DataBankManager::Load_StoreData() {
    const ORVA_ConfigData& config = Config();
    StoreDataCreator& catalogue = *so_StoreCardData;
    // Coin and cash packs have art of their own, so only the authored ones are priced.
    for (size_t i = 0; i < std::min(catalogue.coinPacks.size(), config.coinsStorePack.size());
         ++i) {
        const CoinsStoreData& offer = config.coinsStorePack[i];
        CoinPackData& pack = catalogue.coinPacks[i];
        // Title and picture are put back from the pack itself; only the coins, the price and the
        // extra percentage come from the offer.
        pack = {pack.title, pack.mainImg, offer.coinCount, offer.cashNeeded, offer.extraPercentage};
    }
    for (size_t i = 0; i < std::min(catalogue.cashPacks.size(), config.cashStorePack.size()); ++i) {
        catalogue.cashPacks[i] = {config.cashStorePack[i].cashCount,
                                  config.cashStorePack[i].extraPercentage};
    }
    // Grows to fit the offers but does not shrink: 3 packs and 5 offers make 5, while 5 packs and
    // 3 offers stay 5 with the last two unchanged. The room must exist before the transform, which
    // writes over elements and adds none.
    catalogue.kitPacks.resize(std::max(catalogue.kitPacks.size(), config.storeKitbagPack.size()));
    std::ranges::transform(config.storeKitbagPack, catalogue.kitPacks.begin(),
                           [](const KitbagStoreData& offer) {
                               return KitPackData{offer.kitbagId, offer.orignalPrice,
                                                  offer.finalePrice, offer.is_Prize_In_RealMoney};
                           });
    catalogue.newCardPack.resize(
        std::max(catalogue.newCardPack.size(), config.storeCardsPack.size()));
    std::ranges::copy(config.storeCardsPack, catalogue.newCardPack.begin());
}

int DataBankManager::Get_CurrentwatchedVideo_StoreCard(int index) const {
    return User().*Of(kWatchedVideos, index);
}
int DataBankManager::Get_Store_CurrentCashIndex(int index) const {
    return User().*Of(kCashSteps, index);
}

void DataBankManager::Increase_StoreCard_WatchVideoCount(int index) {
    SetWatchedVideos(*this, index, Get_CurrentwatchedVideo_StoreCard(index) + 1);
}

void DataBankManager::Reset_WatchedVideoCount(int index) {
    SetWatchedVideos(*this, index, 0);
}

void DataBankManager::Increase_StoreCard_CashIndex(int index) {
    ChangeUser([&](ORVA_UserData& user) {
        int& step = user.*Of(kCashSteps, index);
        // Stops at the last step instead of wrapping round: with 4 steps the index stays at 3
        // until Reset_CashCount sets it back.
        if (step + 1 < std::ssize(cashCardData->allCashCardData)) ++step;
    });
}

void DataBankManager::Reset_CashCount(int index) {
    ChangeUser([&](ORVA_UserData& user) { user.*Of(kCashSteps, index) = 0; });
    // All three steps are sent, and they are read after the reset so that the server receives the
    // 0.
    ServerManager::Instance->UpdateStoreCashCardIndex(Get_Store_CurrentCashIndex(0),
                                                      Get_Store_CurrentCashIndex(1),
                                                      Get_Store_CurrentCashIndex(2), {});
}

void DataBankManager::Set_WelcomeKit_NVRD() {
    ChangeUser([](ORVA_UserData& user) { user.is_NVRD_WelcomeKit_Opened = true; });
    log::Info("Seted the welcome kitbga opened ");
}

void DataBankManager::Set_WelcomeKit_VRD() {
    ChangeUser([](ORVA_UserData& user) {
        // Opening the VRD kit also marks the other kit as opened; the reverse does not hold in
        // Set_WelcomeKit_NVRD.
        user.is_VRD_WelcomeKit_Opened = user.is_NVRD_WelcomeKit_Opened = true;
    });
    ServerManager::Instance->UpdateVRDWelcomKitOpen(
        WhileAlive(this, &DataBankManager::OnSuccess_WelcomeKitbag));
}

void DataBankManager::OnSuccess_WelcomeKitbag(const APIResponse&) {
    // The user was already changed locally before the request; fetching him again brings in the
    // server's own state.
    ServerManager::Instance->RefreshUserData();
}

}  // namespace game
