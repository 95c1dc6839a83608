/*
 * Runs the choice of ground, pitch and time before a match, and the coins paid for a ground. While
 * the list rests, each frame looks up the cell under its centre mark; when that changes, its
 * ground becomes current and either NEXT or the rent button is shown. Choices go into the stored
 * preferences, where LoadSquadManagement settles pitch and time just before the squad scene loads.
 * Buying names its ground by curUnlockStadiumId and renting by curStadiumId, so the two may
 * differ.
 */
#include "game/legacy/stadiums/select_stadium_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/home/top_bar/topbar_manager.h"
#include "game/legacy/home/local_balance.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/quick_match/team_set_up_screen.h"
#include "game/legacy/stadiums/stadium_scroll_controller.h"
#include "game/legacy/stadiums/stadium_store_manager.h"
#include "game/legacy/stadiums/stadium_unlocks.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr std::array<std::string_view, 3> kFixedPitchStadiums{"3", "12", "13"};

struct FormatScene {
    int format;
    const char* scene;
};

/// Where Back leads, by the match format that the stadium is being chosen for.
constexpr FormatScene kPreviousScenes[] = {
    {1, "SceneTeamSel_QuickMatch"},    {3, "SceneFixtures_MPL"},
    {4, "SceneFixtures_CSL"},          {5, "SceneFixtures_ICL"},
    {6, "SceneFixtures_SBL"},          {8, "SceneFixtures_WORLD_CUP_50"},
    {9, "SceneFixtures_WORLD_CUP_20"}, {11, "SceneFixtures_ASIA_CUP"},
    {17, "SceneFixtures_GWK"},         {19, "SceneFixtures_AuctionMPL"},
    {25, "SceneFixtures_ODISeries"},   {26, "SceneFixtures_NEWWORLDCUP50"},
};

}  // namespace

REGISTER(SelectStadiumManager);

bool SelectStadiumManager::HasFixedPitch(const std::string& stadiumId) {
    return std::ranges::find(kFixedPitchStadiums, stadiumId) != kFixedPitchStadiums.end();
}

// A format missing from the table, such as 2, gives an empty string, which LoadPreviousScene takes
// as the sign to ask LegacySceneRouter.
std::string SelectStadiumManager::PreviousSceneOf(int matchFormat) {
    for (const FormatScene& row : kPreviousScenes) {
        if (row.format == matchFormat) return row.scene;
    }
    return {};
}

// Upper case matters because VenueLine compares the result with the venue's key letter by letter.
// An unknown id still gives words that fit the popups' questions.
std::string SelectStadiumManager::StadiumName(const std::string& stadiumId) {
    for (const auto& [id, name] : GameData::intl_stadiumsdata) {
        if (id == stadiumId) return text::Upper(name);
    }
    return "THIS GROUND";
}

std::string SelectStadiumManager::VenueLine(int matchFormat, const std::string& stadiumId) {
    const std::string_view venue = LegacyMatchRoad::GroundFor(matchFormat, stadiumId).key_stadium;
    const std::string chosen = StadiumName(stadiumId);
    if (chosen == venue) return fmt::format("The match is played at {}", venue);
    // The picture in the middle is the chosen ground's, so the line says first why the match is
    // not played there, and only then where it is.
    return fmt::format("{} is not built for play yet: this match is played at {}", chosen, venue);
}

bool SelectStadiumManager::IsStadiumUnlocked(const std::string& stadiumId) {
    return StadiumUnlocks::IsUnlocked(stadiumId);
}

void SelectStadiumManager::Awake() {
    sfx = FindByTag("sfx");
}

void SelectStadiumManager::Click() {
    // Either may be absent, and then the press is silent.
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

void SelectStadiumManager::Start() {
    scrollController->InitData();
    scrollController->ShowStoredGround();
    const int last = static_cast<int>(GameData::ODI_PITCH_TYPES.size()) - 1;
    // The stored type counts from 1 and the index from 0: a stored 2 gives index 1, and a stored 0
    // gives -1, which is raised to 0. The table must not be empty, or the clamp has no valid
    // range.
    pitchTypeIndex = std::clamp(Prefs::GetInt(GameData::PREFS_PITCH_TYPE, 1) - 1, 0, last);
    pitchPrevButton->SetInteractable(pitchTypeIndex > 0);
    pitchNextButton->SetInteractable(pitchTypeIndex < last);
    // The stored time is not read back: each visit begins at the first one, and none is stored
    // until a time button is pressed or the squad scene is loaded.
    matchTimeIndex = 0;
    timePrevButton->SetInteractable(false);
    timeNextButton->SetInteractable(true);
    pitchText->SetText(GameData::PITCH_TYPE_NAMES.at(pitchTypeIndex));
    ShowTime();
    if (pitchTypeIndex < std::ssize(PitchSprites))
        pitchPicture->SetSprite(PitchSprites[pitchTypeIndex]);
}

void SelectStadiumManager::Update() {
    CheckUnlockStatus();
    CheckBackKey();
}

void SelectStadiumManager::CheckUnlockStatus() {
    const Ref<ui::RecyclingList> scroller = scrollController->myScroller;
    // Nothing is decided while the list still moves, so grounds that merely pass the mark are not
    // stored as selected.
    if (!stadiumPanel->ActiveInHierarchy() || scroller->IsMoving()) return;
    stadiumIndex = scroller->GetCellViewIndexAtPosition(scroller->ScrollPosition() + kCentreMark);
    // oldIndex starts at -1, so the first cell found is handled; after that the work below waits
    // for another cell.
    if (stadiumIndex == oldIndex) return;
    oldIndex = stadiumIndex;
    if (stadiumIndex >= 0) {
        curStadiumId = scrollController->GetStadiumIdFromIndex(stadiumIndex);
        if (venueText) venueText->SetText(VenueLine(GameData::MatchFormat(), curStadiumId));
        if (scrollController->IsStadiumUnlocked(stadiumIndex)) {
            // An owned ground is stored as soon as it rests under the mark. A locked one is not,
            // so merely looking at it leaves the earlier choice in place.
            Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, curStadiumId);
            nextButton->SetActive(true);
            rentButton->SetActive(false);
        } else {
            nextButton->SetActive(false);
            rentButton->SetActive(true);
            // This one value is shown, checked in RentStadium and deducted in OnRentYesSelected;
            // an owned ground leaves it unchanged.
            RENT_COINS = StadiumUnlocks::RentPrice(stadiumIndex);
        }
    }
    rentPriceText->SetText(fmt::format("{}", RENT_COINS));
    // On a fixed-pitch ground both buttons are locked, and LoadSquadManagement stores type 4
    // whatever the label shows.
    const bool fixed = HasFixedPitch(curStadiumId);
    pitchNextButton->SetInteractable(!fixed);
    pitchPrevButton->SetInteractable(!fixed);
}

// A locked ground leads to the offer to own it, at the one price STADIUM_COINS_COST; renting goes
// through RentStadium instead.
void SelectStadiumManager::OnStadiumSelected(const std::string& stadiumId) {
    if (IsStadiumUnlocked(stadiumId)) {
        Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, stadiumId);
        nextButton->SetActive(true);
        rentButton->SetActive(false);
    } else {
        CheckIfCoinsAvailable(stadiumId);
    }
}

void SelectStadiumManager::CheckIfCoinsAvailable(const std::string& stadiumId) {
    if (PreferenceUtility::GetCurrentCoins() < GameData::STADIUM_COINS_COST) {
        ShowCoinsNotEnoughtPopup(kNotEnoughToUnlock);
    } else {
        ShowUnlockStadiumPopup(stadiumId);
    }
}

void SelectStadiumManager::ShowUnlockStadiumPopup(const std::string& stadiumId) {
    // Kept because OnUnlockYesClicked takes no argument and the ground need not be the one under
    // the mark.
    curUnlockStadiumId = stadiumId;
    unlockPriceText->SetText(fmt::format("{}", GameData::STADIUM_COINS_COST));
    unlockText->SetText(
        fmt::format("Own {} for good, for every match to come?", StadiumName(stadiumId)));
    unlockPopup->SetActive(true);
}

void SelectStadiumManager::ShowCoinsNotEnoughtPopup(const std::string& message) {
    notEnoughText->SetText(message);
    notEnoughPopup->SetActive(true);
}

void SelectStadiumManager::ShowRentStadiumPopup() {
    rentText->SetText(fmt::format("Play this one match at {}?", StadiumName(curStadiumId)));
    rentPopup->SetActive(true);
}

void SelectStadiumManager::OnUnlockYesClicked() {
    Click();
    // The balance is tested again at the moment of payment; if it falls short, nothing is stored
    // and the popup stays open.
    if (PreferenceUtility::GetCurrentCoins() < GameData::STADIUM_COINS_COST) return;
    // Stored first, so that the payment saves the two together.
    StadiumUnlocks::Unlock(curUnlockStadiumId);
    PreferenceUtility::DeductCoins(GameData::STADIUM_COINS_COST);
    topbarManager->UpdateTopBar();
    LocalBalance::RefreshAll();
    unlockPopup->SetActive(false);
    // The list is updated before its visible cells are refreshed, so that they are redrawn with
    // the new state.
    scrollController->UpdateUnlockStatusToList(curUnlockStadiumId);
    scrollController->myScroller->RefreshActiveCellViews();
    stadiumStoreManager->DisableUnlockButton();
    // The ground under the mark may be the one just bought: it is looked at again, so that it
    // goes on with NEXT and is no longer offered for rent.
    oldIndex = -1;
}

void SelectStadiumManager::RentStadium() {
    if (PreferenceUtility::GetCurrentCoins() < RENT_COINS) {
        ShowCoinsNotEnoughtPopup(kNotEnoughToRent);
    } else {
        ShowRentStadiumPopup();
    }
}

// The ground is selected but not entered in StadiumUnlocks, so the rent covers this one match.
void SelectStadiumManager::OnRentYesSelected() {
    PreferenceUtility::DeductCoins(RENT_COINS);
    LocalBalance::RefreshAll();
    Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, curStadiumId);
    LoadSquadManagement();
}

// Moves the index, keeps it between 0 and last, and sets both buttons to match. With last 3, a
// step from 2 to 3 turns next off and prev on; a further step gives 4, which is put back to 3.
// Going back from 1 to 0 turns prev off.
void SelectStadiumManager::Step(int& index, int last, int step, ui::Button& next,
                                ui::Button& prev) {
    index += step;
    if (step > 0) {
        if (index < last) {
            next.SetInteractable(true);
            prev.SetInteractable(true);
        } else {
            index = last;
            next.SetInteractable(false);
            prev.SetInteractable(true);
        }
    } else if (index <= 0) {
        index = 0;
        prev.SetInteractable(false);
        next.SetInteractable(true);
    } else {
        next.SetInteractable(true);
        prev.SetInteractable(true);
    }
}

void SelectStadiumManager::ShowPitch() {
    const int pitchType = GameData::ODI_PITCH_TYPES.at(pitchTypeIndex);
    // Types count from 1 and names from 0, so type 4 has its name at 3. The pictures follow the
    // place in the table, not the type.
    pitchText->SetText(GameData::PITCH_TYPE_NAMES.at(pitchType - 1));
    Prefs::SetInt(GameData::PREFS_PITCH_TYPE, pitchType);
    if (pitchTypeIndex < std::ssize(PitchSprites))
        pitchPicture->SetSprite(PitchSprites[pitchTypeIndex]);
}

// Only shows the time; the callers store it, which lets Start call this without writing a
// preference. Unlike a pitch type, the time is used as an index unchanged.
void SelectStadiumManager::ShowTime() {
    const int time = GameData::ODI_TIME.at(matchTimeIndex);
    timeText->SetText(GameData::MATCHTIME_NAMES.at(time));
    for (const Ref<Node>& on : matchTimeON) on->SetActive(false);
    for (const Ref<Node>& off : matchTimeOFF) off->SetActive(true);
    if (matchTimeIndex < std::ssize(matchTimeON)) matchTimeON[matchTimeIndex]->SetActive(true);
}

void SelectStadiumManager::OnPitchTypeNextClicked() {
    Click();
    Step(pitchTypeIndex, GameData::ODI_PITCH_TYPES.size() - 1, 1, *pitchNextButton,
         *pitchPrevButton);
    ShowPitch();
}

void SelectStadiumManager::OnPitchTypePrevClicked() {
    Click();
    Step(pitchTypeIndex, GameData::ODI_PITCH_TYPES.size() - 1, -1, *pitchNextButton,
         *pitchPrevButton);
    ShowPitch();
}

// The stored value is the entry of ODI_TIME, not the index.
void SelectStadiumManager::OnMatchTimeNextClicked() {
    Click();
    Step(matchTimeIndex, GameData::ODI_TIME.size() - 1, 1, *timeNextButton, *timePrevButton);
    ShowTime();
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, GameData::ODI_TIME.at(matchTimeIndex));
}

void SelectStadiumManager::OnMatchTimePrevClicked() {
    Click();
    Step(matchTimeIndex, GameData::ODI_TIME.size() - 1, -1, *timeNextButton, *timePrevButton);
    ShowTime();
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, GameData::ODI_TIME.at(matchTimeIndex));
}

// Brings the stored pitch into line with the ground. A fixed-pitch ground gets 4; on another
// ground a 4 left from an earlier choice becomes 2, and other types stay as they are.
void SelectStadiumManager::LoadSquadManagement() {
    if (HasFixedPitch(curStadiumId)) {
        Prefs::SetInt(GameData::PREFS_PITCH_TYPE, kFixedPitchType);
    } else if (Prefs::GetInt(GameData::PREFS_PITCH_TYPE, 1) == kFixedPitchType) {
        Prefs::SetInt(GameData::PREFS_PITCH_TYPE, kPitchTypeInstead);
    }
    // Stored here too, for a user who never touched the time buttons.
    Prefs::SetInt(GameData::PREFS_MATCH_TIME, GameData::ODI_TIME.at(matchTimeIndex));
    scenes::Load(scene_names::kLoadingSquad);
}

void SelectStadiumManager::LoadPreviousScene() {
    Click();
    const int format = GameData::MatchFormat();
    std::string scene = PreviousSceneOf(format);
    // A cup's fixtures are not in this build: its match was set up on its own set-up screen. A
    // format with no set-up of its own goes back to the screen that began it, where it would
    // otherwise have no way back.
    if (scene.empty() || !scenes::Exists(scene)) scene = LegacySceneRouter::SceneForMode(format);
    // With no scene to go to, this screen stays.
    if (!scenes::Exists(scene)) return;
    TeamSetUpScreen::ReturnFromStadium(scene);
    scenes::Load(scene);
}

void SelectStadiumManager::CheckBackKey() {
    if (!input::KeyReleased("Escape")) return;
    input::TakeKey("Escape");
    // One press closes one panel, the first open one in this order; the screen is left only when
    // all four are closed.
    for (const Ref<Node>& open : {unlockPopup, rentPopup, notEnoughPopup, coinsPanel}) {
        if (open->ActiveSelf()) {
            open->SetActive(false);
            return;
        }
    }
    LoadPreviousScene();
}

void SelectStadiumManager::CloseUnlockStadiumPopup() {
    Click();
    unlockPopup->SetActive(false);
}

void SelectStadiumManager::CloseRentStadiumPopup() {
    Click();
    rentPopup->SetActive(false);
}

void SelectStadiumManager::CloseNotEnoughPopup() {
    Click();
    notEnoughPopup->SetActive(false);
}

bool SelectStadiumManager::isAllStadiumUnlocked() const {
    return scrollController->isAllStadiumUnlocked();
}

void SelectStadiumManager::PrintUnlockedStadiums() const {
    std::string line;
    // Two slots a and b are logged as "a #b #".
    for (const std::string& slot : StadiumUnlocks::Load()) line += slot + " #";
    log::Info("{}", line);
}

}  // namespace game
