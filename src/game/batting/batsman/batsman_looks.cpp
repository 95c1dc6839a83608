/*
 * Dresses the batsman's model: face, kit, bat, headgear, blob shadow and marker ring. `SetProfile`
 * is the way in for a new man; it stores his profile and ends in `SetCostume`, which picks one
 * source of kit and passes it to `Wear` or `WearPremiumKit`. Most changes go through an `Outfit`
 * made on the spot over `goBatsman`, which finds the model's parts by name. The cap or hat is the
 * exception: it is a model of its own, kept in `headwear` while the helmet is hidden.
 */
#include "engine/core/text.h"
#include "engine/render/model.h"
#include "engine/render/sprite_renderer.h"
#include "game/batting/batsman/batsman.h"
#include "game/cards/appearance/character_customizer.h"
#include "game/cards/appearance/outfit.h"
#include "game/cards/appearance/premium_assets_data.h"
#include "game/cards/appearance/team_kit.h"
#include "game/foundation/assets/bat_asset_loader.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/offline_modes/world_cup/tournament_controller.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

/// Just above the grass.
constexpr float kShadowHeight = 0.08f;

}  // namespace

void Batsman::SetProfile(const MatchPlayer& profile) {
    // A new man at the crease comes in with his helmet on.
    WearHelmet();
    playerProfile = profile;
    id = profile.id;
    node->name = profile.name;
    isLeftHand = profile.battingStyle == "Left" || profile.battingStyle == "LEFT";
    isThisLeftHand = text::Lower(profile.battingStyle) == "left";
    // Taking the absolute value first lets this run for one man after another without the sign
    // flipping back and forth: from -1.5 a left-hander gets 1.5, a second left-hander keeps 1.5,
    // and a right-hander gets -1.5 again.
    offset_Shadow.x = isThisLeftHand ? std::abs(offset_Shadow.x) : -std::abs(offset_Shadow.x);
    characterCustomizer->SetUpCharacter(profile);
    DecideOnFakeShadow();
    SetFaceTexture(profile);
    // Must follow the storing of the profile, because the choice of kit reads
    // `playerProfile.jersey` and would otherwise go by the previous man's.
    SetCostume(team);
}

// A player without a face material keeps the skin that the model already has.
void Batsman::SetFaceTexture(const MatchPlayer& profile) {
    if (const Asset<Material> face = FaceMaterial(profile.faceId, profile.teamId))
        Outfit(goBatsman).SetMaterial("Skin", face);
}

// The first source that applies wins: a team database jersey, then premium kit, then the country's
// kit in the World Cup, then the user's cards. Any role but batting returns at once and leaves his
// looks as they are.
void Batsman::SetCostume(TeamRole role) {
    if (role != TeamRole::Batting) return;
    // A side of the team database bats in its own kit, whoever holds the cards.
    if (TeamKit::IsCostume(playerProfile.jersey)) return Wear(playerProfile.jersey);
    isPremiumPlayer = DataBankManager::Instance()->isPremiumPlayer(characterCustomizer->playerId);
    if (isPremiumPlayer) return WearPremiumKit();
    // A country's batsman wears his country's helmet and pads with its shirt.
    if (IsWorldCupMode()) return Wear(TournamentController::Instance->GetTeamNameID());

    // The jersey of the first card dresses him, whichever card is his own. With no cards the error
    // is logged and he keeps his present kit.
    const std::vector<UserPlayerCard> cards = DataBankManager::Instance()->Get_MyTeam_UPCList();
    if (cards.empty()) return log::Error("The user has no card to dress {} by", node->name);
    const std::string& jersey = cards.front().properties.jersey;
    Wear(jersey);
}

void Batsman::Wear(const std::string& jersey) {
    const Outfit outfit(goBatsman);
    // The cut follows the model that is on the field, not the profile, so the material fits the
    // body it is put on.
    outfit.WearKit(JerseyMaterial(jersey, outfit.IsWoman() ? CharType::Female : CharType::Male));
}

// The jersey is looked up by player, but helmet, pads and gloves by his premium team. Either
// lookup may find nothing, and the parts it would have painted then stay as they were.
void Batsman::WearPremiumKit() {
    const PremiumAssetsData& assets = *MatchManager::Instance->premiumAssets;
    const Outfit outfit(goBatsman);
    if (const PremiumPlayerData* player = assets.FindPlayer(characterCustomizer->playerId))
        outfit.SetTexture("Costume", player->jerseyAssetReference);
    const Premium_Players* premium =
        characterCustomizer->FindPremium(characterCustomizer->playerId);
    const PremiumTeamProps* props = premium ? assets.FindProps(premium->PremiumTeam) : nullptr;
    if (!props) return;
    outfit.SetTexture("Helmet", props->helmetAssetReference);
    outfit.SetTexture("Pads", props->legpadAssetReference);
    outfit.SetTexture("Gloves", props->glovesAssetReference);
}

void Batsman::SetWorldCupCostume() {
    // The man at the other end is a player of the side too, and looks like himself.
    const MatchVault& vault = MatchVault::Current();
    const CricketPlayer& player =
        IsStriker() ? vault.GetCurrentBatsmanData() : vault.GetPartnerBatsmanData();
    characterCustomizer->CustomizeCharacter(player.cardId, true);
    // The batting role is passed outright, since `SetCostume` does nothing for another role and
    // `team` might hold one.
    SetCostume(TeamRole::Batting);
}

bool Batsman::CarriesTeamBat(GameMode mode) {
    return mode == GameMode::VRD || mode == GameMode::PlayStore || mode == GameMode::OneVsOne;
}

// The bat is null both in modes without a team bat and when the team bat has no card properties;
// `HoldBat` gets the null in either case.
void Batsman::LoadBat() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const std::optional<BatCardProperties> card = CarriesTeamBat(store->GetCurrentGameMode())
                                                      ? store->Get_TeamBat().cardProperties
                                                      : std::nullopt;
    Outfit(goBatsman).HoldBat(card ? BatAssetLoader::Instance()->Load(card->AsCarried()) : nullptr);
}

// The blob stands in for a real-time shadow, so it is shown only when those are off; otherwise he
// would have two.
void Batsman::DecideOnFakeShadow() {
    if (fakeShadow) fakeShadow->SetActive(!GameData::realTimeShadowEnabled);
}

void Batsman::LateUpdate() {
    // The blot hangs below the hips, which the frame's pose has just moved.
    if (!fakeShadow || !fakeShadow->ActiveInHierarchy()) return;
    const Vec3 hips = fakeShadow->Parent()->Position();
    // The height is fixed, so the blob stays on the ground when the hips rise. With hips at (10,
    // 9, 4) and a right-hander's offset of -1.5 it lies at (8.5, 0.08, 4).
    fakeShadow->SetPosition(Vec3(hips.x, kShadowHeight, hips.z) + offset_Shadow);
    fakeShadow->SetRotation({});
}

void Batsman::SetBatsmanMarker(BatsmanMarkerType type) {
    if (type == BatsmanMarkerType::NONE) return;
    ringRenderer->SetActive(true);
    ringRenderer->color =
        type == BatsmanMarkerType::GREEN ? GameData::COLOR_GREEN : GameData::COLOR_RED;
}

Asset<Texture> Batsman::GetCurrentBatTexture() const {
    const Ref<Renderer> bat = goBatsman->FindDescendant("Bat")->GetInChildren<Renderer>();
    return bat && bat->SharedMaterial() ? bat->SharedMaterial()->texture : nullptr;
}

// The model must have a part named "Helmet", as `at` throws on an empty list.
Ref<Node> Batsman::HelMet() const {
    return Outfit(goBatsman).Parts("Helmet").at(0)->node;
}

}  // namespace game

namespace game {

void Batsman::WearOnHead(const std::string& model) {
    const Asset<ModelFile> file = Asset<ModelFile>::Find(model);
    if (!file) return log::Error("There is no headgear {}", model);
    // Called for its clean-up: it destroys any cap or hat already worn, so that two never sit on
    // one head. It comes after the file check, so an unknown model changes nothing, and before the
    // loop below that hides the helmet again.
    WearHelmet();
    const Outfit outfit(goBatsman);
    headwear = Model::Create(file, goBatsman->FindDescendant("HeadHolder"));
    // Cut from the jersey, whose picture holds the cap's colour.
    const std::vector<Ref<Renderer>> costume = outfit.Parts("Costume");
    const Asset<Material> cloth = costume.empty() ? nullptr : costume.front()->SharedMaterial();
    for (const Ref<Renderer>& part : headwear->GetAllInChildren<Renderer>(Inactive::Include)) {
        if (cloth) part->SetMaterial(cloth);
    }
    for (const Ref<Renderer>& helmet : outfit.Parts("Helmet")) helmet->SetEnabled(false);
}

// Works whether or not he wears a cap or hat. The reference is cleared after the node is
// destroyed, so `Headwear` reports none.
void Batsman::WearHelmet() {
    if (headwear) DestroyNow(headwear);
    headwear = nullptr;
    for (const Ref<Renderer>& helmet : Outfit(goBatsman).Parts("Helmet")) helmet->SetEnabled(true);
}

void Batsman::SetBatTexture(int id) {
    const Asset<Texture> blade = Asset<Texture>::Find(fmt::format("Textures/Bats/Level{}", id));
    if (!blade) return log::Error("There is no bat {} in the kit", id);
    // The blade is the surface painted with a bat's picture; the handle's are plain or ribbed.
    for (const Ref<Renderer>& part :
         goBatsman->FindDescendant("Bat")->GetAllInChildren<Renderer>(Inactive::Include)) {
        // Each slot is tested by itself, because blade and handle may be surfaces of one renderer
        // and only the blade is to change.
        for (int slot = 0; slot < std::ssize(part->materials); ++slot) {
            const Asset<Material> surface = part->SharedMaterial(slot);
            if (surface && IsBladePicture(surface->texture))
                part->SetMaterial(Retextured(surface, blade), slot);
        }
    }
}

// The shop's own pictures, such as "Textures/Bats/Level2", pass this test too, so a blade can be
// changed again later. The grip lies in the same folder and has to be ruled out by its full path.
bool Batsman::IsBladePicture(const Asset<Texture>& picture) {
    return picture && picture.Path().starts_with("Textures/Bats/") &&
           picture.Path() != "Textures/Bats/Grip";
}

}  // namespace game
