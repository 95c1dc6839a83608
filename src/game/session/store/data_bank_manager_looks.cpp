/*
 * Finds the jersey and the look that go with a card. The design names come from the jersey
 * materials and the looks from an encrypted resource, and both must be loaded before the lookups
 * can find anything. Lookups by id give an empty optional for an unknown player, while the jersey
 * methods always answer with a name, falling back to the default or to a random country.
 */
#include "game/session/store/data_bank_manager.h"

#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "game/foundation/crypto/xml_encryptor_helper.h"
#include "game/foundation/util/find.h"

namespace game {
namespace {

// Serves both as the fallback name and as the design that the random pick leaves out.
constexpr auto kDefaultJersey = "Default";
constexpr std::array<std::string_view, 10> kCountryJerseys{"IND", "NZ",  "AUS", "ENG", "IRE",
                                                           "WI",  "BAN", "PAK", "SA",  "AFG"};

}  // namespace

// The list is emptied first, so loading again rebuilds it instead of adding to it.
void DataBankManager::LoadJerseyNamesFromResource() {
    _jerseryNames.clear();
    for (const Asset<Material>& material : Asset<Material>::FindAll("Materials/Jersey")) {
        // A design is there once for each cut, and is listed once.
        const std::string name = material.Name();
        // Country jerseys are skipped whatever their case, so "Ind" is left out like "IND". The
        // test for repeats is exact, so names that differ in case are listed separately.
        if (!Holds(kCountryJerseys, text::Upper(name)) && !Holds(_jerseryNames, name))
            _jerseryNames.push_back(name);
    }
}

void DataBankManager::LoadPlayerCustomizationDatas() {
    // If the resource is missing, the error is logged and the looks loaded earlier stay as they
    // were.
    const std::optional<std::string> encrypted = resources::ReadText(PlayerCustomzationFileName);
    if (!encrypted)
        return log::Error("The looks of the cards are missing: {}", PlayerCustomzationFileName);
    // The decrypted text is read as JSON, whatever the helper's name suggests.
    allPLayerCustomizations =
        json::Read<CustomizationDataHolder>(XmlEncryptorHelper::DecryptString(*encrypted))
            .allCharacterList;
}

// A player is premium simply by having a record in the premium list.
bool DataBankManager::isPremiumPlayer(std::string_view playerId) const {
    return GetPremiumPlayerCustomizationData(playerId).has_value();
}

std::optional<PremiumPlayersConfigData> DataBankManager::GetPremiumPlayerCustomizationData(
    std::string_view playerId) const {
    return FindBy(allPremiumPlayers, &PremiumPlayersConfigData::playerId, playerId);
}

std::optional<CharacterCustomizationData> DataBankManager::GetPlayerCustomizationData(
    std::string_view uniqueId) const {
    return FindBy(allPLayerCustomizations, &CharacterCustomizationData::playerId, uniqueId);
}

std::string DataBankManager::GetRandomJerseyName() {
    // Taken out for good, not just for this pick, until the names are loaded again. The default is
    // therefore returned only when no other design is left.
    std::erase(_jerseryNames, kDefaultJersey);
    if (_jerseryNames.empty()) {
        log::Info("Default Jersey Loaded");
        return kDefaultJersey;
    }
    const std::string& name = Random().Pick(_jerseryNames);
    log::Info("Random jersey: {}", name);
    return name;
}

std::string DataBankManager::GetCardLevelJerseyName(int grade) {
    constexpr std::array kByGrade{"Cyborg", "Black Red", "Ocean BTC", "Purplewing"};
    // Grade 0 gives "Cyborg" and 3 gives "Purplewing"; -1 or 4 is outside the table and gives
    // "Default".
    return grade >= 0 && grade < std::ssize(kByGrade) ? kByGrade[grade] : kDefaultJersey;
}

std::string DataBankManager::GetRandomJerseyNameNonvrd(std::string_view uniqueId) const {
    const std::optional<PlayerCard> card = PlayerCardWithId(uniqueId, false);
    // A known card gives the same country each time. An unknown id draws one of the ten, so two
    // calls may differ.
    const std::string jersey = card ? card->country : std::string(Random().Pick(kCountryJerseys));
    log::Info("Jersey of {}: {}", uniqueId, jersey);
    return jersey;
}

}  // namespace game
