/*
 * Handles a user's kit bags from choosing the one a match earns, through filling a slot and timing
 * its unlocking, to releasing it. Slot changes go through `ChangeSlot` into the stored user first
 * and are then sent to the server, whose answer raises `OnKitbagDataUpdate`. A release is put back
 * if the server reports an error, while the other changes stay in place. Queries and changes both
 * read slots through `SlotsOf`, so they agree on what an unused bag looks like.
 */
#include "game/session/store/data_bank_manager.h"

#include "game/foundation/util/find.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/facade/server_manager.h"

namespace game {
namespace {

using Slot = UserKitBagSingleSlotData;
using enum KitBagSlotStatus;

// Used only when no slots are listed; a saved list keeps its own length.
constexpr size_t kSlotCount = 4;

// A reward with `total_matches` of 1 drops whatever the result, and a loss never looks at the
// streak.
bool Drops(const ORVA_DropConfigReward& reward, bool isPlayerWon, int streak) {
    if (reward.total_matches == 1) return true;
    if (!isPlayerWon) return reward.lose == 1;
    // With `reward.streak` 3, wins at streak 3 and 6 drop and 5 doesn't. The checks above zero
    // prevent a modulo by zero and keep streak 0 from counting as a multiple.
    return reward.win == 1 || (streak > 0 && reward.streak > 0 && streak % reward.streak == 0);
}

/// A user whose slots were never used has none listed, and all of them free.
std::vector<Slot> SlotsOf(const ORVA_UserData& user) {
    // Without kit bag data there are no slots at all, so every index is out of range and every
    // count is 0.
    if (!user.kitBagData) return {};
    const std::vector<Slot>& slots = user.kitBagData->kitBagSlotData;
    return slots.empty() ? std::vector<Slot>(kSlotCount) : slots;
}

std::optional<Slot> SlotAt(const ORVA_UserData& user, int slot) {
    const std::vector<Slot> slots = SlotsOf(user);
    if (slot >= 0 && slot < std::ssize(slots)) return slots[slot];
    log::Error("{}", user.kitBagData ? "NULL EXTRA--" : "NULL KITBAG");
    return std::nullopt;
}

int CountSlots(const ORVA_UserData& user, KitBagSlotStatus status) {
    return static_cast<int>(std::ranges::count(SlotsOf(user), status, &Slot::slotStatus));
}

/// Saves the change and gives the state of all slots; none if there is no such slot.
std::optional<UserKitBagData> ChangeSlot(
    DataBankManager& store, int slot, const std::function<void(UserKitBagData&, Slot&)>& change) {
    // Must come first: it ensures that `kitBagData` exists and the index is in range, which the
    // change below relies on.
    if (!SlotAt(store.User(), slot)) return std::nullopt;
    store.ChangeUser([&](ORVA_UserData& user) {
        UserKitBagData& data = *user.kitBagData;
        // Stores the default slots when none were listed, so that the reference passed to `change`
        // points into the user's own data.
        data.kitBagSlotData = SlotsOf(user);
        change(data, data.kitBagSlotData[slot]);
    });
    return store.User().kitBagData;
}

// Does nothing when `ChangeSlot` found no slot. Listeners are told once the server has answered,
// with or without an error.
void Post(DataBankManager& store, const std::optional<UserKitBagData>& data, std::string purpose) {
    if (!data) return;
    ServerManager::Instance->UpdateUserKitBagData(
        *data, WhileAlive(&store, [&store, purpose](const APIResponse& answer) {
            if (answer.Error) log::Info("Error while syncing with server for {}", purpose);
            store.OnKitbagDataUpdate.Raise();
        }));
}

/// Empties a slot, and once `post` is answered has the bag opened or puts it back.
void Release(DataBankManager& store, int slot,
             const std::function<void(const UserKitBagData&, ReplyCallback)>& post) {
    log::Info("Clearing the Kitbag slot at :{}", slot);
    // Keeps the full old slot, as the answer needs its kit id on success and all its fields on
    // failure.
    Slot before;
    const auto data =
        ChangeSlot(store, slot, [&](auto&, Slot& emptied) { before = std::exchange(emptied, {}); });
    if (!data) return;
    store.selected_KitSlot_KitbagId = before.kitId;
    post(*data, WhileAlive(&store, [&store, slot, before](const APIResponse& answer) {
        if (answer.Error) {
            log::Info("Error while syncing with server for clearing kitbag");
            ChangeSlot(store, slot, [&](auto&, Slot& emptied) { emptied = before; });
        } else {
            log::Info("After clearing the kitbag data opening the Kitbag");
            store.OnKitbagReleased.Raise(before.kitId);
        }
        store.OnKitbagDataUpdate.Raise();
    }));
}

}  // namespace

std::vector<ORVA_KitBag> DataBankManager::GetAllKitBag(GameMode mode) const {
    std::vector<ORVA_KitBag> bags = Config().kitbagConfigs;
    // `bag.vrd` is compared with the number of the mode, so it has to follow the values of
    // `GameMode`.
    std::erase_if(bags, [&](const ORVA_KitBag& bag) { return bag.vrd != static_cast<int>(mode); });
    return bags;
}

// The level selects a band, and the rewards of that band which drop supply the candidate bags. The
// result is a bag's `_id`, or empty text when nothing drops.
std::string DataBankManager::GetAppropriateKitBag(bool isPlayerWon) {
    const ITournamentType& mode = GetInterfaceTournamentType();
    const int level = mode.GetLevel(), streak = mode.GetCurrentStreak();
    log::Info("Kit bag for level {}, best streak {}, wins {}, streak {}", level,
              mode.GetHighestStreak(), mode.GetWins(), streak);
    const std::vector<ORVA_DropConfig>& bands = Config().kitbagDropConfig;
    // The upper bound is exclusive: a band from 1 to 5 covers levels 1 to 4. If bands overlap, the
    // first one wins.
    const auto band = std::ranges::find_if(
        bands, [&](const ORVA_DropConfig& each) { return each.min <= level && level < each.max; });
    if (band == bands.end()) {
        log::Info(" kitbagDropConfig  >>> is null >>   ");
        const std::vector<ORVA_KitBag> bags = GetAllKitBag(GetCurrentGameMode());
        return bags.empty() ? "" : bags.front()._id;
    }

    // Holds `kitId` values, not the `_id` values returned here, and is refilled only when a band
    // was found.
    allKitBagIds.clear();
    for (const ORVA_KitBag& bag : Config().kitbagConfigs) allKitBagIds.push_back(bag.kitId);
    Names ids;
    for (const ORVA_DropConfigReward& reward : band->reward) {
        if (Drops(reward, isPlayerWon, streak) && !Holds(ids, reward.kitbagId))
            ids.push_back(reward.kitbagId);
    }
    // A single candidate is returned without looking it up in the configuration; with none, the
    // ranking gives empty text.
    return ids.size() == 1 ? ids.front() : GetHighestKitBagRank(ids);
}

std::string DataBankManager::GetHighestKitBagRank(const Names& ids) const {
    const ORVA_KitBag* best = nullptr;
    for (const ORVA_KitBag& bag : Config().kitbagConfigs) {
        // The strict comparison keeps the earlier bag on a tie: with totals 5, 8 and 8 the first 8
        // wins.
        if (Holds(ids, bag._id) && (!best || bag.totalCards > best->totalCards)) best = &bag;
    }
    return best ? best->_id : "";
}

// An unknown id yields the first configured bag, so a result doesn't prove that the id exists.
// Only an empty configuration gives none.
std::optional<ORVA_KitBag> DataBankManager::Get_Kitbag(std::string_view serverId) const {
    log::Info("We are serching the kitbag {}", serverId);
    const std::vector<ORVA_KitBag>& bags = Config().kitbagConfigs;
    if (bags.empty()) {
        log::Info("no kitbag data in config ");
        return std::nullopt;
    }
    if (auto bag = FindBy(bags, &ORVA_KitBag::_id, serverId)) {
        log::Info("We Found the kitbag :{}", bag->name);
        return bag;
    }
    log::Info("We didn't find the Kitbag,Loading default first kitbag now");
    return bags.front();
}

// Translates a `kitId` into the `_id` of its bag, with a fixed id for an unknown one.
std::string DataBankManager::Get_KitBagPathId(std::string_view kitId) const {
    const auto bag = FindBy(Config().kitbagConfigs, &ORVA_KitBag::kitId, kitId);
    return bag ? bag->_id : "pk1-nvrd";
}

// Goes the other way, from `_id` to `kitId`, but only among VRD bags and without a default.
std::optional<std::string> DataBankManager::GetVRDKitBagId(std::string_view serverId) const {
    if (const auto bag = FindBy(GetAllKitBag(GameMode::VRD), &ORVA_KitBag::_id, serverId))
        return bag->kitId;
    log::Info("We didn't find the Kitbag");
    return std::nullopt;
}

DateTime DataBankManager::FreeKitUnlockedNow() const {
    return GetServerTime().AddHours(2);
}

void DataBankManager::AddNewKitBag(const std::string& kitId) {
    const std::vector<Slot> slots = SlotsOf(User());
    const auto free = std::ranges::find(slots, Empty, &Slot::slotStatus);
    // With no free slot, or no kit bag data, the bag is not added and nothing is sent.
    if (free == slots.end()) return;
    const auto fill = [&](auto&, Slot& slot) {
        slot.kitId = kitId;
        slot.slotStatus = Locked;
    };
    // The position found in the copy is valid for the stored user too, because `ChangeSlot` builds
    // its list with `SlotsOf` as well.
    Post(*this, ChangeSlot(*this, static_cast<int>(free - slots.begin()), fill),
         "adding new kitbag");
}

void DataBankManager::Start_Kitbag_Unlocking(int slot, const std::string& unlockingTime) {
    const auto start = [&](UserKitBagData& data, Slot& started) {
        // Rebuilds the slot from its kit id, which resets the fields not named here, such as the
        // count of watched videos.
        started = {.kitId = started.kitId, .slotStatus = Running, .unlockingTime = unlockingTime};
        data.currentOpenKitBagSlot = slot;
    };
    Post(*this, ChangeSlot(*this, slot, start), "opening kitbag");
}

void DataBankManager::Set_Kitbag_Is_Ready(int slot) {
    const auto finish = [](UserKitBagData& data, Slot& finished) {
        finished.slotStatus = Ready;
        // -1 stands for no slot being unlocked, as slot numbers start at 0.
        data.currentOpenKitBagSlot = -1;
    };
    Post(*this, ChangeSlot(*this, slot, finish), "kitbag Ready ");
}

void DataBankManager::ReduceKitBagTimer(int slot, TimeSpan span) {
    // An unlock time of 12:00 and a span of 30 minutes give 11:30. The status stays as it is, even
    // if the new time has already passed.
    const DateTime sooner = KitBagUnlockTimeAtSlot(slot) + TimeSpan{-span.milliseconds};
    // The text is read back by `KitBagUnlockTimeAtSlot`, so `ToString` must write a form that
    // `DateTime::Parse` accepts.
    const auto hasten = [&](auto&, Slot& running) { running.unlockingTime = sooner.ToString(); };
    Post(*this, ChangeSlot(*this, slot, hasten), "reducing kitbag time");
}

void DataBankManager::KitBagCleared(int slot) {
    Release(*this, slot, [](const UserKitBagData& data, ReplyCallback done) {
        ServerManager::Instance->UpdateUserKitBagData(data, std::move(done));
    });
}

void DataBankManager::Open_KitbagSlot_With_Cash(int cashRequired, int slot) {
    // Capturing by reference works because `Release` calls this before it returns; only `done` is
    // left for the later answer.
    Release(*this, slot, [&](const UserKitBagData& data, ReplyCallback done) {
        ServerManager::Instance->OpenKitBagSlotWithCash(cashRequired, data, std::move(done));
    });
}

bool DataBankManager::isKitBagSlotAvailable() const {
    return totalKitSlotsEmpty() > 0;
}
bool DataBankManager::isNoKitBagSlotRunning() const {
    return CountSlots(User(), Running) == 0;
}
// Two Locked slots are enough; Running and Ready ones don't count.
bool DataBankManager::isMoreThanTwoKitSlotWithoutTimerRunning() const {
    return CountSlots(User(), Locked) >= 2;
}
int DataBankManager::totalKitSlotsEmpty() const {
    return CountSlots(User(), Empty);
}

// A slot that doesn't exist reads as a default one, here and in the two queries below.
KitBagSlotStatus DataBankManager::KitBagSlotStatusAtSlot(int slot) const {
    return SlotAt(User(), slot).value_or(Slot{}).slotStatus;
}
std::string DataBankManager::Get_Kitbag_Id_From_KitbagSlots(int slot) const {
    return SlotAt(User(), slot).value_or(Slot{}).kitId;
}
int DataBankManager::KitBag_Unlock_WatchVideoCount_AtSlot(int slot) const {
    return SlotAt(User(), slot).value_or(Slot{}).watchVideoOnSlotCount;
}

// A slot whose time is missing or unreadable counts as unlocking at the current server time.
DateTime DataBankManager::KitBagUnlockTimeAtSlot(int slot) const {
    return DateTime::Parse(SlotAt(User(), slot).value_or(Slot{}).unlockingTime)
        .value_or(GetServerTime());
}

// Gives the moment of unlocking, not the time left, in whole seconds: 1999 milliseconds become 1.
int64_t DataBankManager::Kitbag_UnlockedTtimeSecond_At_Slot(int slot) const {
    return KitBagUnlockTimeAtSlot(slot).milliseconds / 1000;
}

}  // namespace game
