/*
 * Answers questions about the user's teams and bats from the stored profile, the practice setup
 * and the loaded configuration. The current game mode decides which source is read, so one call
 * can give different results after a mode change. Grade counts and team strength look up the
 * master card by id, because the grade is taken from there and not from the saved card. Saving a
 * VRD team changes the local profile first and then sends the team to the server.
 */
#include "game/session/store/data_bank_manager.h"

#include "engine/core/text.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/show_log.h"
#include "game/session/facade/server_manager.h"

namespace game {
namespace {

// Cards without a master record, or with a grade that has no levels, are left out, so the counts
// can add up to less than the team size.
std::array<int, 4> CountGrades(const DataBankManager& store, const std::vector<SaveCardData>& team,
                               bool isVrd) {
    std::array<int, 4> counts{};
    for (const SaveCardData& card : team) {
        const std::optional<PlayerCard> master = store.PlayerCardWithId(card.cardId, isVrd);
        // The grade's number is the array index, so HasLevels must let through only the values 0
        // to 3.
        if (master && card_levels::HasLevels(master->card_grade))
            ++counts[static_cast<int>(master->card_grade)];
    }
    return counts;
}

}  // namespace

// Practice never reads the profile here, so a practice team does not replace the saved one.
std::vector<SaveCardData> DataBankManager::GetMyVRDTeam() const {
    return GetCurrentGameMode() == GameMode::PracticeMode ? m_PracticeTeam : User().vrd_myTeamData;
}

// Replaces all three parts together. They stay in members and are neither written to the user's
// profile nor sent to the server here.
void DataBankManager::save_PracticeTeam(std::vector<SaveCardData> team, BatCardData bat,
                                        std::vector<OppoFinalTeam_FYRLive> aiTeam) {
    m_PracticeTeam = std::move(team);
    m_PracticeBat = std::move(bat);
    m_PracticeAITeam = std::move(aiTeam);
}

void DataBankManager::Save_VRDTeam(const std::vector<SaveCardData>& playerList,
                                   const std::optional<BatCardData>& teamBat,
                                   ReplyCallback taskToPerform) {
    // Without a bat, the default one still gets a properties object, since fillNormalizeBatValue
    // does nothing when that is absent.
    const BatCardData bat = teamBat.value_or(BatCardData{.cardProperties = BatCardProperties{}});
    // An empty orva_id on the first card counts as having no batsman, and the local team is then
    // stored empty.
    const bool hasBatsman = !playerList.empty() && !playerList.front().orva_id.empty();
    ChangeUser([&](ORVA_UserData& user) {
        user.vrd_myTeamData = hasBatsman ? playerList : std::vector<SaveCardData>();
        user.vrd_myTeamBatData = bat;
    });
    ServerManager::Instance->UpdateMyTeamData(playerList, bat, std::move(taskToPerform));
}

bool DataBankManager::isLeftHandBatsMan() const {
    // The first card of the team is the batsman. An empty team counts as right-handed.
    const bool isFree =
        Holds(std::array{GameMode::NonVrd, GameMode::PlayStore}, GetCurrentGameMode());
    const std::vector<SaveCardData>& team = isFree ? User().nonVrdTeam : User().vrd_myTeamData;
    return !team.empty() && team.front().playerDominantHand == "LH";
}

std::array<int, 4> DataBankManager::GetMyVRDTeam_CardGrades() const {
    return CountGrades(*this, GetMyVRDTeam(), true);
}
std::array<int, 4> DataBankManager::GetMyNonVRDTeam_CardGrades() const {
    return CountGrades(*this, GetMyNonVRDTeam(), false);
}

TeamStrengthMultiplayer DataBankManager::Get_TeamStregthMultiplayer() const {
    const TeamStrengthMultiplayer& factors = Config().teamStrengthMultiplayer;
    // A zero is only logged. The factors are returned unchanged, and a team's strength can then
    // come out as 0.
    if (factors.Rookie == 0) ShowLog::Log("Something is wrong,Team Strength is 0", LogColor::Red);
    return factors;
}

float DataBankManager::Get_Teamstrength_Multiplier(CardLevel cardGrade) const {
    const TeamStrengthMultiplayer factors = Get_TeamStregthMultiplayer();
    // The order must follow the numbers of CardLevel. A grade without levels gets the neutral
    // factor 1.
    const std::array byGrade{factors.Rookie, factors.Rare, factors.Epic, factors.Legend};
    return card_levels::HasLevels(cardGrade) ? byGrade[static_cast<int>(cardGrade)] : 1;
}

// Sums factor times level. A card at level 4 with factor 1.5 gives 6, one at level 3 with factor
// 1.2 gives 3.6, together 9.6.
float DataBankManager::Get_VrdTeamStreght_In_Float() const {
    float strength = 0;
    for (const SaveCardData& card : GetMyVRDTeam()) {
        const std::optional<PlayerCard> master = PlayerCardWithId(card.cardId, true);
        if (!master || !card_levels::HasLevels(master->card_grade)) continue;
        strength +=
            Get_Teamstrength_Multiplier(master->card_grade) * card.cardProperties.currentLevel;
    }
    return strength;
}

// Rounds once, after the sum, so 9.6 becomes 10 and fractions of single cards are not lost.
int DataBankManager::GetMyVRD_TeamStrength() const {
    return math::RoundToInt(Get_VrdTeamStreght_In_Float());
}

BatCardData DataBankManager::Get_TeamBat() {
    const bool usesPracticeBat =
        Holds(std::array{GameMode::PracticeMode, GameMode::PlayStore, GameMode::WorldCup},
              GetCurrentGameMode());
    // A copy, so that normalising leaves the bat in the profile as it was. The practice bat is
    // changed in place and keeps the normalised values.
    BatCardData ownBat = User().vrd_myTeamBatData;
    BatCardData& bat = usesPracticeBat ? m_PracticeBat : ownBat;
    if (Pot().is_normalize) {
        // Without a matching configuration the bat keeps its own values.
        if (const auto values =
                GetBatProperties(Pot().normalizeBatCategory, Pot().normalizeBatType))
            fillNormalizeBatValue(*values, bat);
    }
    return bat;
}

// Both texts must match exactly, including case. The first match wins.
std::optional<BatConfig> DataBankManager::GetBatProperties(std::string_view category,
                                                           std::string_view type) const {
    for (const BatConfig& bat : Config().batConfig) {
        if (bat.categories == category && bat.type == type) return bat;
    }
    return std::nullopt;
}

void DataBankManager::fillNormalizeBatValue(const BatConfig& bat, BatCardData& myBat) {
    // A bat without properties is left as it is; none are created.
    if (!myBat.cardProperties) return;
    BatCardProperties& properties = *myBat.cardProperties;
    properties.bat_category = bat.categories;
    properties.powerup = bat.powerup;
    properties.swipeAngleDeviationRange = bat.swipeAngleDeviationRange;
    properties.outValue = bat.outValue;
    properties.bat_type = bat.type;
}

// Case does not matter, but the whole word must match.
BatType DataBankManager::Get_batType(std::string_view name) {
    const std::string type = text::Upper(name);
    return type == "SINGLE" ? BatType::Single : type == "DUAL" ? BatType::Dual : BatType::Default;
}

BatRarity DataBankManager::Get_BatRarity(std::string_view name) {
    using enum BatRarity;
    static const OrderedMap<std::string, BatRarity> kRarities{
        {"RARE", Rare},         {"SUPER RARE", SuperRare}, {"ULTRA RARE", UltraRare},
        {"IMMORTAL", Immortal}, {"STANDARD", Standard},    {"UNIQUE", Unique},
        {"PREMIUM", Premium},   {"SUPERIOR", Superior}};
    // Keys are upper case, hence the conversion. Unknown or empty names give Default.
    const BatRarity* rarity = kRarities.Find(text::Upper(name));
    return rarity ? *rarity : Default;
}

// The category may contain one of the words anywhere, unlike in Get_BatRarity, which needs the
// whole text. An empty category ends the check before the name is looked at.
bool DataBankManager::Check_IsThisCryptobat(std::string_view category, std::string_view name) {
    if (category.empty()) return false;
    for (const char* word : {"UNIQUE", "PREMIUM", "SUPERIOR", "STANDARD"}) {
        if (text::Contains(text::Upper(category), word)) return true;
    }
    return text::Contains(text::Upper(name), "CRYPTO");
}

}  // namespace game
