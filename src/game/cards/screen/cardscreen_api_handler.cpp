/*
 * Fetches card lists and teams for the card screen, and sends team changes to the backend. List
 * replies pass through `TakePage`, which remembers the page for later paging, and then go to the
 * manager. Team replies pass through `KeepTeam`, which arranges the team and writes it back to the
 * user record. A change made through `BeginChange` ends in one of two events and leaves the kept
 * teams as they were until a team is fetched again. The economy comes from the screen controller's
 * filter.
 */
#include "game/cards/screen/cardscreen_api_handler.h"

#include <algorithm>

#include "game/batting/bat.h"
#include "game/cards/records/player_card.h"
#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/screen/current_fillter.h"
#include "game/cards/screen/team_layout.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/home/navigation/menu_actions.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/game_mode.h"
#include "game/session/records/orva_user_data.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(Cardscreen_APIHandler);

namespace {

using Kind = CardFilter::CardType;

ServerManager& Backend() {
    return *ServerManager::Instance;
}

/// False without a network.
bool BeginRequest() {
    // Tested before the busy indicator goes up, so a caller that gets false has nothing to take
    // down.
    if (!menu::IsOnline()) return false;
    menu::ShowBusy(true);
    return true;
}

const CurrentFillter& Filter() {
    return CardScreen_UIController::instance->selectedFillter;
}

/// A page or list that could not be fetched leaves the screen as it was, and the player is told.
void SayFailure(const APIResponse& reply) {
    menu::ShowBusy(false);
    menu::ShowFailure(reply);
}

// Stands for the empty bat place of the tradeable team. A fetched bat with an empty `orva_id` is
// replaced by this.
BatCardData NoBat() {
    return {.cardProperties = BatCardProperties()};
}

template <class Owned>
void KeepOnly(CardType type, std::vector<Owned>& cards) {
    // The predicate answers "remove", so false keeps the card. The cards that stay keep their
    // order.
    std::erase_if(cards, [type](const Owned& card) {
        if (card.cardType == type) return false;
        log::Info("We get another catagory card in Batsman Fillter : {}",
                  enums::Name(card.cardType));
        return true;
    });
}

}  // namespace

// The reference points into the user record, into the same list that `KeepTeam` later overwrites,
// so copy it if it has to outlast that.
const std::vector<SaveCardData>& Cardscreen_APIHandler::StoredTeam(bool isVRD) {
    const auto& user = DataBankManager::Instance()->User();
    return isVRD ? user.vrd_myTeamData : user.nonVrdTeam;
}

void Cardscreen_APIHandler::Start() {
    // Has to come before the loop: `KeepTeam` for the tradeable side writes `m_TeamBat` back to
    // the user record, and would replace the stored bat with a blank one.
    m_TeamBat = DataBankManager::Instance()->User().vrd_myTeamBatData;
    for (const bool isVRD : {true, false}) KeepTeam(isVRD, StoredTeam(isVRD));
}

void Cardscreen_APIHandler::Get_Cards(const CardFilter& filter) {
    if (!BeginRequest()) return;
    // Comes after the network test, so that offline nothing is cleared while the old list stays on
    // the screen.
    SpriteDownloadManager::Instance->ClearData();
    Backend().FilterNFT(Filter().curretnFillterMode, filter, PageCallbacks(filter.type));
}

void Cardscreen_APIHandler::Load_NextPage(Kind kind, bool canGoNext) {
    const FilterNFT& page = lastPages[kind];
    const bool exists = canGoNext ? page.current_page < page.last_page : page.current_page != 0;
    // The order matters, because `BeginRequest` raises the busy indicator. Going on from page 3 of
    // 3, 3 < 3 is false, and the call ends before the indicator is touched.
    if (!exists || !BeginRequest()) return;
    // The link comes from the last reply of this kind, so no `CardFilter` is needed here.
    Backend().FilterNFT(kind, canGoNext ? page.next_page_url : page.prev_page_url,
                        PageCallbacks(kind));
}

// The common end of every list fetch that succeeds. A reply without a page counts as an empty one:
// it replaces the remembered page and gives no cards.
template <class Page>
decltype(Page::data) Cardscreen_APIHandler::TakePage(Kind kind, const std::optional<Page>& page) {
    menu::ShowBusy(false);
    const Page taken = page.value_or(Page());
    // Keeps the `FilterNFT` part, which is what `Load_NextPage` needs to find the neighbouring
    // pages.
    lastPages[kind] = taken;
    const Ref<CardScreen_UIController> screen = CardScreen_UIController::instance;
    screen->Set_PaginationUi_Navigation(std::max(1, taken.current_page),
                                        std::max(1, taken.last_page));
    screen->Set_PaginationUi_CardCount(taken.total);
    return taken.data;
}

CardFilter::Callbacks Cardscreen_APIHandler::PageCallbacks(Kind kind) {
    // Generic, so that one lambda serves both shots and fielding, which end in the same manager
    // callback.
    const auto showMoves = WhileAlive(this, [this, kind](const auto& page) {
        mcardScreenManager->Callback_ShotsDataResponse(TakePage(kind, page));
    });
    CardFilter::Callbacks callbacks{.failed = WhileAlive(this, SayFailure)};
    // Only the callback of the requested kind is set, next to the one for failure.
    switch (kind) {
        case Kind::Player:
            callbacks.player = WhileAlive(this, &Cardscreen_APIHandler::FillterCallback_Cricketer);
            break;
        case Kind::Bat:
            callbacks.bat = WhileAlive(this, &Cardscreen_APIHandler::FillterCallback_Bat);
            break;
        case Kind::Shot: callbacks.shot = showMoves; break;
        case Kind::Fielding: callbacks.fielding = showMoves; break;
    }
    return callbacks;
}

void Cardscreen_APIHandler::FillterCallback_Cricketer(const std::optional<FilterPlayerNFT>& page) {
    std::vector<SaveCardData> saved = TakePage(Kind::Player, page);
    KeepOnly(CardType::PlayerCard, saved);
    const bool isVRD = !Filter().ListsAreFree();
    if (!isVRD) {
        // Highest level first, within this page only. The sort is stable, so levels 2, 5, 2 become
        // 5, 2, 2 with the two equal cards in the order they came.
        std::ranges::stable_sort(saved, std::greater(), [](const SaveCardData& card) {
            return card.cardProperties.currentLevel;
        });
    }
    std::vector<UserPlayerCard> cards;
    for (const SaveCardData& one : saved) {
        // A card that `TeamLayout` cannot complete is left out of the list.
        if (auto card = TeamLayout::Complete(one, isVRD)) cards.push_back(std::move(*card));
    }
    mcardScreenManager->Callback_CricketrsResponse(cards);
}

void Cardscreen_APIHandler::FillterCallback_Bat(const std::optional<FilterBatNFT>& page) {
    std::vector<BatCardData> bats = TakePage(Kind::Bat, page);
    KeepOnly(CardType::BatCard, bats);
    mcardScreenManager->Callback_BatDataResponse(bats);
}

// This list has no pages, so it goes around `TakePage` and leaves the page numbers and the card
// count alone.
void Cardscreen_APIHandler::Get_UpgradeCards() {
    if (!BeginRequest()) return;
    Backend().GetUpgradeList(WhileAlive(this,
                                        [this](const std::vector<VrdUpgradableCards>& list) {
                                            menu::ShowBusy(false);
                                            mcardScreenManager->Callback_UpgradecardResponse(list);
                                        }),
                             WhileAlive(this, SayFailure));
}

void Cardscreen_APIHandler::Get_MyTeam() {
    // Fixed now and captured by the callback, so that a switch of team during the request does not
    // file the reply under the other side. A mode of `None` counts as tradeable here.
    const bool isVRD = !Filter().TeamIsFree();
    if (!BeginRequest()) return OnMyTeam_Callback(isVRD, std::nullopt);
    Backend().FetchMyTeam(isVRD ? GameMode::VRD : GameMode::NonVrd,
                          WhileAlive(this, [this, isVRD](const std::optional<MyTeam>& fetched) {
                              OnMyTeam_Callback(isVRD, fetched);
                          }));
}

void Cardscreen_APIHandler::OnMyTeam_Callback(bool isVRD, const std::optional<MyTeam>& fetched) {
    menu::ShowBusy(false);
    // Only the tradeable team has a bat. It is set before `KeepTeam`, which stores it, and stays
    // as it was when nothing was fetched.
    if (fetched && isVRD)
        m_TeamBat =
            fetched->vrd_myTeamBatData.orva_id.empty() ? NoBat() : fetched->vrd_myTeamBatData;
    KeepTeam(isVRD, fetched ? fetched->vrd_myTeamData : StoredTeam(isVRD));
    mcardScreenManager->Callback_TeamResponse(isVRD ? m_TeamBat : BatCardData(),
                                              isVRD ? m_Team_Vrd : m_Team_NVrd);
}

// Keeps the arranged team and stores that same arrangement, so the user record and this object
// agree.
void Cardscreen_APIHandler::KeepTeam(bool isVRD, const std::vector<SaveCardData>& team) {
    std::vector<UserPlayerCard>& kept = isVRD ? m_Team_Vrd : m_Team_NVrd;
    kept = TeamLayout::Arrange_Team(team, isVRD);
    log::Info("Saving proper Team :{}", kept.size());
    DataBankManager::Instance()->ChangeUser([&](auto& user) {
        (isVRD ? user.vrd_myTeamData : user.nonVrdTeam) = TeamLayout::ToSaved(kept);
        if (isVRD) user.vrd_myTeamBatData = m_TeamBat;
    });
}

// Callers pass the result as an argument, so the busy indicator is up before the backend call
// begins. `playSound` may be null for a silent change.
ReplyCallback Cardscreen_APIHandler::BeginChange(void (*playSound)()) {
    menu::ShowBusy(true);
    return WhileAlive(this, [this, playSound](const APIResponse& reply) {
        if (playSound) playSound();
        menu::ShowBusy(false);
        if (reply.Error) return OnRefreshTeam_Failed.Raise(reply.Message());
        OnRefreshTeam_Successfull.Raise();
    });
}

void Cardscreen_APIHandler::SaveTeam_VRD(const std::optional<UserPlayerCard>& newPlayerCard,
                                         int index) {
    // The change is made on a copy. `m_Team_Vrd` stays as it is, so a refused save needs no
    // undoing.
    std::vector<SaveCardData> team = TeamLayout::ToSaved(m_Team_Vrd);
    TeamLayout::Place(team, newPlayerCard, index);
    Backend().UpdateMyTeamData(team, m_TeamBat,
                               BeginChange(newPlayerCard ? ORVA_SoundManager::Play_CardSwap
                                                         : ORVA_SoundManager::Play_CardRemove));
}

// The team is saved whole, so the unchanged players are sent along with the bat.
void Cardscreen_APIHandler::SaveTeam_VRD(const std::optional<BatCardData>& newCard) {
    Backend().UpdateMyTeamData(TeamLayout::ToSaved(m_Team_Vrd), newCard.value_or(NoBat()),
                               BeginChange(ORVA_SoundManager::Play_CardSwap));
}

void Cardscreen_APIHandler::Clear_Team() {
    // The list sent holds one blank card and is not empty.
    Backend().UpdateMyTeamData({SaveCardData()}, NoBat(), BeginChange(nullptr));
}

// Sends the kept team as it is and, on success, handles it as if it had just been fetched. `sent`
// is captured by value because the reply comes after this method has returned.
void Cardscreen_APIHandler::Test_SampleTeam() {
    const MyTeam sent{TeamLayout::ToSaved(m_Team_Vrd), m_TeamBat};
    Backend().UpdateMyTeamData(sent.vrd_myTeamData, m_TeamBat,
                               WhileAlive(this, [this, sent](const APIResponse& reply) {
                                   if (!reply.Error) OnMyTeam_Callback(true, sent);
                               }));
}

void Cardscreen_APIHandler::NVRD_ADDPlayer(const std::string& playerId) {
    log::Info("We are adding new player in NVRD Team :{}", playerId);
    Backend().NVRD_TeamUpdate_Add(playerId, BeginChange(ORVA_SoundManager::Play_CardSwap));
}

void Cardscreen_APIHandler::NVRD_RemovePlayer(const std::string& playerId) {
    Backend().NVRD_TeamUpdate_Remove(playerId, BeginChange(ORVA_SoundManager::Play_CardRemove));
}

// The outgoing player's id comes first. Both are strings, so the compiler does not notice a
// mix-up.
void Cardscreen_APIHandler::NVRD_SwapPlayer(const std::string& oldPlayerId,
                                            const std::string& newPlayerId) {
    Backend().NVRD_TeamUpdate_Swap(oldPlayerId, newPlayerId,
                                   BeginChange(ORVA_SoundManager::Play_CardSwap));
}

}  // namespace game
