/*
 * Turns a player's id into a look and puts it on the figure. A premium player gets a skull model
 * and textures of his own; anyone else gets a numbered head and hair style from a record, and his
 * kit separately. Records and textures come from the running game, or from the test bench when
 * there is none. Both paths look up what they need before clearing the old head, so a failed
 * lookup leaves the figure with a head. Hair hidden under a helmet is remembered until
 * `EnableHairObj` shows it.
 */
#include "game/cards/appearance/character_customizer.h"

#include "engine/core/text.h"
#include "engine/render/model.h"
#include "game/cards/appearance/jersey_namer.h"
#include "game/cards/appearance/outfit.h"
#include "game/cards/appearance/premium_assets_data.h"
#include "game/cards/appearance/testing_custimization.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

/// The one premium player whose hair shows below a helmet.
constexpr auto kLongHairedPlayer = "P22";

/// "S3" is the third. Unset for "NULL", and for a number that the list does not reach.
Ref<Node> Numbered(const std::vector<Ref<Node>>& models, std::string_view id) {
    // "S3" gives 3 and so index 2, while "NULL" leaves "ULL", which is no number and becomes 0.
    // The empty case is tested first because `substr(1)` throws on an empty string.
    const int number = id.empty() ? 0 : text::ToInt(id.substr(1)).value_or(0);
    return number >= 1 && number <= std::ssize(models) ? models[number - 1] : nullptr;
}

// A scene without the session store, such as the looks bench, takes the records from its bench.
std::optional<CharacterCustomizationData> LooksOf(std::string_view id) {
    // Once there is a store its answer is final: an id that it does not know is not sought on the
    // bench.
    if (const Ref<DataBankManager> store = DataBankManager::Instance())
        return store->GetPlayerCustomizationData(id);
    if (TestingCustimization::Instance)
        return TestingCustimization::Instance->GetPlayerCustomizationData(id);
    return std::nullopt;
}

std::optional<PremiumPlayersConfigData> PremiumLooksOf(std::string_view id) {
    if (const Ref<DataBankManager> store = DataBankManager::Instance())
        return store->GetPremiumPlayerCustomizationData(id);
    if (TestingCustimization::Instance)
        return TestingCustimization::Instance->GetPremiumPlayerCustomizationData(id);
    return std::nullopt;
}

/// Outside a match only the bench's figures are dressed.
bool OnTheBench() {
    return !MatchManager::Instance && !DataBankManager::Instance() &&
           TestingCustimization::Instance;
}

/// The premium textures: the match's, or the bench's.
const PremiumAssetsData* PremiumAssets() {
    if (MatchManager::Instance) return MatchManager::Instance->premiumAssets.Get();
    return TestingCustimization::Instance ? TestingCustimization::Instance->premiumAssets.Get()
                                          : nullptr;
}

}  // namespace

REGISTER(CharacterCustomizer);

void CharacterCustomizer::SetUpCharacter(const MatchPlayer& player) {
    playerProfile = player;
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const bool isStadium = store && store->GetCurrentGameMode() == GameMode::PlayStore;
    playerId = isStadium ? player.country : player.unique_id;
    // Without an id the figure keeps what it wears, kit included.
    if (playerId.empty()) return log::Info("Default Jersey Loaded");

    CustomizeCharacter(playerId, player.battingSkill > 0);
    // This must follow `CustomizeCharacter`, which sets `isPremiumPlayer`. A premium player
    // already wears his own jersey, and a regular kit would cover it and change his helmet and
    // pads.
    if (MatchManager::Instance && !isPremiumPlayer)
        Outfit(node).WearKit(JerseyMaterial(player.jersey));
}

void CharacterCustomizer::CustomizeCharacter(const std::string& uniqueId, bool isBatsman) {
    hairRenderers.clear();
    hairObj.clear();
    // Away from the bench both the match and the store are needed; with either missing the figure
    // is left as it is.
    if (!OnTheBench() && (!MatchManager::Instance || !DataBankManager::Instance())) return;

    playerId = uniqueId;
    const Premium_Players* premium = FindPremium(playerId);
    isPremiumPlayer = premium != nullptr;
    if (premium) {
        const PremiumAssetsData* assets = PremiumAssets();
        if (!assets) return log::Error("There are no premium textures for {}", playerId);
        DressPremium(*premium, *assets, isBatsman);
    } else {
        DressRegularHead(playerId, isBatsman);
    }
}

// Premium players are not looked up here, so every id is dressed from its regular record. The cut
// of the jersey follows `playerProfile.char_type`, so the profile has to be set beforehand for a
// woman's kit. An empty jersey also needs the store to be present.
void CharacterCustomizer::CustomizeCharacterForUI(const std::string& cardId, std::string jerseyId,
                                                  bool isBatsman) {
    if (jerseyId.empty()) jerseyId = DataBankManager::Instance()->GetRandomJerseyName();
    const Outfit outfit(node);
    outfit.WearKit(JerseyMaterial(jerseyId, playerProfile.char_type));
    DressRegularHead(cardId, isBatsman);
}

// Premium hair is hidden by disabling renderers and regular hair by deactivating a node, hence two
// lists. They are kept afterwards, so a second call changes nothing.
void CharacterCustomizer::EnableHairObj() {
    for (const Ref<Renderer>& hair : hairRenderers) hair->SetEnabled(true);
    for (const Ref<Node>& hair : hairObj) hair->SetActive(true);
}

// The result points into `allPremiumPlayers` and is valid only until that list changes.
const Premium_Players* CharacterCustomizer::FindPremium(std::string_view id) const {
    const auto found = std::ranges::find(allPremiumPlayers, id, &Premium_Players::playerId);
    return found == allPremiumPlayers.end() ? nullptr : &*found;
}

// For a woman's figure "IND" becomes "IND_F" if such a record exists; otherwise the plain id is
// used.
std::string CharacterCustomizer::AppearanceOf(const std::string& id) const {
    const std::string hers = id + "_F";
    return Outfit(node).IsWoman() && LooksOf(hers) ? hers : id;
}

// The remembered hair hangs below the holder and goes with the head, so both lists are emptied
// too; otherwise `EnableHairObj` would reach for destroyed parts.
Ref<Node> CharacterCustomizer::ClearHead() {
    const Ref<Node> holder = node->FindDescendant("HeadHolder");
    for (const Ref<Node>& part : holder->Children()) DestroyNow(part);
    hairRenderers.clear();
    hairObj.clear();
    return holder;
}

void CharacterCustomizer::DressRegularHead(const std::string& id, bool isBatsman) {
    const auto looks = LooksOf(AppearanceOf(id));
    const Ref<Node> skull = looks ? Numbered(allHeads, looks->skullId) : nullptr;
    if (!skull) return log::Info("{} has no head of its own", id);

    const Asset<Material> skin =
        Retextured(referenceMaterial, Asset<Texture>::Find(faceTexturePath + looks->textureId));
    const Ref<Node> holder = ClearHead();
    Instantiate(skull, holder)->Get<Renderer>()->SetMaterial(skin);
    // Head and body share one material, so that the face and the neck match in tone.
    Outfit(node).SetMaterial("Skin", skin);

    const Ref<Node> style = Numbered(allHairStyles, looks->hairStyleId);
    // A style of "NULL" ends here as well, and the head stays bald.
    if (!style || wearsCap) return;
    const Ref<Node> hair = Instantiate(style, holder);
    // A bowler who can bat wears no helmet in the field.
    if (isBatsman && hair->ChildCount() > 0 && !Outfit(node).Parts("Helmet").empty()) {
        hairObj.push_back(hair->Child(hair->ChildCount() - 1));
        hairObj.back()->SetActive(false);
    }
}

void CharacterCustomizer::DressPremium(const Premium_Players& player,
                                       const PremiumAssetsData& assets, bool isBatsman) {
    const PremiumPlayerData* textures = assets.FindPlayer(player.playerId);
    if (!textures) return log::Error("The premium player {} has no textures", player.playerId);

    const Outfit outfit(node);
    const Asset<Material> skin = Retextured(referenceMaterial, textures->faceAssetReference);
    const Asset<Material> hair = Retextured(hairRefMaterial, textures->hairAssetReference);
    const auto config = PremiumLooksOf(player.playerId);
    // With no record the hair is hidden, as for any other helmeted batsman.
    const bool hidesHair = isBatsman && (!config || config->textureId != kLongHairedPlayer);

    // The face is the head's first mesh; all the others are hair.
    const auto parts = Model::Create(player.playerSkull, ClearHead())
                           ->GetAllInChildren<Renderer>(Inactive::Include);
    for (const Ref<Renderer>& part : parts) {
        const bool isFace = part == parts.front();
        // Hidden hair gets its material too, so that it looks right once the helmet is off.
        part->SetMaterial(isFace ? skin : hair);
        if (isFace || !hidesHair) continue;
        part->SetEnabled(false);
        hairRenderers.push_back(part);
    }

    outfit.SetMaterial("Skin", skin);
    // The jersey is set alone, not through `WearKit`, because helmet, pads and gloves come from
    // the premium team below. A team without props leaves those as they are.
    outfit.SetJersey(Retextured(hairRefMaterial, textures->jerseyAssetReference));
    if (const PremiumTeamProps* props = assets.FindProps(player.PremiumTeam)) {
        outfit.SetTexture("Helmet", props->helmetAssetReference);
        outfit.SetTexture("Pads", props->legpadAssetReference);
        outfit.SetTexture("Gloves", props->glovesAssetReference);
    }
}

}  // namespace game
