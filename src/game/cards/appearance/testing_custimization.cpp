/*
 * Dresses every listed figure in one look at a time, chosen by key or by timer. Start fills the
 * appearance table from an encrypted resource, while the premium records come from the reflected
 * field. W and Q go through TestPlayerID, which copies the current record's id into the first slot
 * of playerIdToCheck, and DressAll then reads it from there. E and the timer take their id from
 * the table instead, at the shared index.
 */
#include "game/cards/appearance/testing_custimization.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/premium_assets_data.h"
#include "game/foundation/crypto/xml_encryptor_helper.h"

namespace game {

namespace {

/// A card code reads type, grade and number, such as "BA-RK-2".
constexpr std::size_t kShortIdLength = 3, kCardCodeLength = 7;

// Works for both record types, since each has a playerId. The result is a copy, so it stays valid
// when the list changes.
template <class Record>
std::optional<Record> FindById(const std::vector<Record>& records, std::string_view playerId) {
    const auto found = std::ranges::find(records, playerId, &Record::playerId);
    return found == records.end() ? std::nullopt : std::optional<Record>(*found);
}

}  // namespace

REGISTER(TestingCustimization);

void TestingCustimization::Start() {
    currentTestId = 0;
    LoadPlayerCustomizationDatas();
}

// Decrypts the text, then parses it as JSON. When the resource is missing, the table keeps what it
// held, and SetUpAllCharacters copes with an empty one.
void TestingCustimization::LoadPlayerCustomizationDatas() {
    const std::optional<std::string> encrypted = resources::ReadText(PlayerCustomzationFileName);
    if (!encrypted) return log::Error("No appearance table named {}", PlayerCustomzationFileName);
    log::Error(" WHole data>> {}", *encrypted);
    const std::string plain = XmlEncryptorHelper::DecryptString(*encrypted);
    log::Error(" decrypetdString >> {}", plain);
    const auto holder = json::Read<CustomizationDataHolder>(plain);
    log::Error(" dataHolder >> {}", json::Write(holder));
    allPLayerCustomizations = holder.allCharacterList;
    log::Error(" dataHolder >> {}", allPLayerCustomizations.size());
}

void TestingCustimization::Update() {
    if (input::KeyPressed("W")) NextPremiumPlayer();
    if (input::KeyPressed("Q")) PreviousPremiumPlayer();
    if (input::KeyPressed("R")) PlayTestAnimation();
    if (input::KeyPressed("E")) SetUpAllCharacters(index);
}

bool TestingCustimization::HasPremiumPlayers() const {
    if (allPremiumPlayers.empty()) log::Info("There are no premium players to check");
    return !allPremiumPlayers.empty();
}

void TestingCustimization::DressAll(const std::string& id) {
    for (const Ref<CharacterCustomizer>& character : characterCustomizer)
        character->CustomizeCharacter(id, false);
    if (dressedText) dressedText->SetText(id);
}

// Dresses the record that currentTestId stands on and only then steps forward. With three records,
// repeated presses from the start show 0, 1, 2 and then 2 again.
void TestingCustimization::NextPremiumPlayer() {
    log::Info("Checking For Player Id >> {}", fmt::join(playerIdToCheck, ", "));
    if (!HasPremiumPlayers()) return;
    // Has to come before DressAll, because it makes sure that the first slot exists and holds the
    // current id.
    TestPlayerID();
    DressAll(playerIdToCheck.front());
    // It stops on the last record, which the next W shows again.
    if (currentTestId + 1 < static_cast<int>(allPremiumPlayers.size())) ++currentTestId;
}

void TestingCustimization::PreviousPremiumPlayer() {
    if (!HasPremiumPlayers()) {
        log::Info("Checking For Player Id >> {}", fmt::join(playerIdToCheck, ", "));
        return;
    }
    TestPlayerID();
    log::Info("Checking For Player Id >> {}", fmt::join(playerIdToCheck, ", "));
    DressAll(playerIdToCheck.front());
    // Held at 0, since a negative value would make the at() in TestPlayerID throw.
    currentTestId = std::max(0, currentTestId - 1);
}

void TestingCustimization::PlayTestAnimation() {
    if (batsManAnim) batsManAnim->Play(animName);
}

// Needs at least one premium record; both key handlers ask HasPremiumPlayers first.
void TestingCustimization::TestPlayerID() {
    const std::string& id = allPremiumPlayers.at(static_cast<std::size_t>(currentTestId)).playerId;
    // The list is reflected, so a scene may supply it empty, and front() needs an element.
    if (playerIdToCheck.empty()) playerIdToCheck.emplace_back();
    playerIdToCheck.front() = id;
    if (!characterCustomizer.empty()) characterCustomizer.front()->playerId = id;
}

void TestingCustimization::SetUpAllCharacters(int id) {
    if (allPLayerCustomizations.empty()) return log::Info("The appearance table is empty");
    const int count = static_cast<int>(allPLayerCustomizations.size());
    // Wraps in both directions: with 5 entries, 7 gives 2, and -1 gives -1 + 5 = 4, where a plain
    // remainder would stay negative.
    const CharacterCustomizationData& looks =
        allPLayerCustomizations[static_cast<std::size_t>(((id % count) + count) % count)];
    log::Info("Player id >> {}", looks.playerId);
    DressAll(looks.playerId);
}

// One run waits, dresses one entry and ends. The index may grow past the table, as
// SetUpAllCharacters wraps it.
Routine TestingCustimization::CharacterCustomzationTimer() {
    co_await Seconds(timer);
    SetUpAllCharacters(index);
    ++index;
}

// Overwrites ids in the first figure's own list, pairing records by position and stopping at the
// shorter list.
void TestingCustimization::Test_UpdatePlayerId() {
    if (characterCustomizer.empty()) return;
    std::vector<Premium_Players>& theirs = characterCustomizer.front()->allPremiumPlayers;
    for (std::size_t i = 0; i < allPremiumPlayers.size() && i < theirs.size(); ++i)
        theirs[i].playerId = allPremiumPlayers[i].playerId;
}

std::optional<CharacterCustomizationData> TestingCustimization::GetPlayerCustomizationData(
    std::string_view playerId) const {
    return FindById(allPLayerCustomizations, playerId);
}

std::optional<PremiumPlayersConfigData> TestingCustimization::GetPremiumPlayerCustomizationData(
    std::string_view playerId) const {
    return FindById(allPremiumPlayers, playerId);
}

// Mirrors the node along x for a left-hander; the other axes keep a scale of 1.
void TestingCustimization::ChangePlayerDirection() {
    if (Player) Player->SetLocalScale({isLeftHand ? -1.0f : 1.0f, 1, 1});
}

std::string TestingCustimization::GetPlayerTypeId(char code) {
    switch (code) {
        case '1': return "BA";
        case '2': return "BW";
        default: return "0";
    }
}

std::string TestingCustimization::GetPlayerGradeId(char code) {
    switch (code) {
        case '1': return "RK";
        case '2': return "RA";
        case '3': return "EP";
        case '4': return "LG";
        case '5': return "LZ";
        case '6': return "FP";
        default: return "0";
    }
}

// Only the first three characters count, and the third is taken over unchecked. "235" gives
// "BW-EP-5".
std::string TestingCustimization::GetPlayerUniqueIdFromFormattedId(std::string_view id) {
    if (id.size() < kShortIdLength) return "";
    const std::string code =
        GetPlayerTypeId(id[0]) + "-" + GetPlayerGradeId(id[1]) + "-" + std::string(1, id[2]);
    log::Info(" Final id generated from formated id >> {}", code);
    // An unknown type or grade turns into the single character "0", which leaves the code too
    // short: "935" gives "0-EP-5", six characters, and so an empty result.
    return code.size() >= kCardCodeLength ? code : "";
}

}  // namespace game
