/*
 * Dresses the ground's materials once, on waking, from the session's pot. Each item asks for the
 * sponsor's art for its slot and falls back to a usual texture, which for most downloaded boards
 * in a World Cup match is the host's banner. Without a pot no board is touched. The signs are put
 * back when the component is destroyed.
 */
#include "game/presentation/stadium/game_scene_sponsorship_setup.h"

#include "engine/core/log.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/util/show_log.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/stadium/session_pot.h"

namespace game {

REGISTER(GameSceneSponsorshipSetup);

void GameSceneSponsorshipSetup::Awake() {
    const std::optional<Tournament> pot = SessionPotForTextures();
    if (!pot) return;
    // This and the pot's id come before the first Dress, because the art lookup depends on both.
    isThisSponsored = pot->is_sponsorship;
    potId = pot->_id;
    for (const SponsorItem& item : m_SponsorItems) Dress(item);

    Asset<Texture> host, hostSign;
    if (pot->GetGameMode() == GameMode::WorldCup) {
        const auto venue = static_cast<size_t>(MatchVault::Current().scoreCard->stadiumName);
        // Each venue needs a banner, since `at` throws past the end of the list. The signs are
        // checked by size instead, and a venue without one keeps the ground's own.
        host = stadiumBannerTexturesList.at(venue);
        // The ground that hosts the match is named after its venue, as its card names it.
        if (venue < hostSigns.size()) hostSign = hostSigns[venue];
    }
    if (signs) signs->texture = hostSign ? hostSign : groundSigns;
    for (const DLC_SponsorItem& item : dlc_SponcerItem) {
        // The first board is told apart by its address. With a host and three boards, the first
        // gets its own default and the other two get the host's banner.
        Dress(item, host && &item != &dlc_SponcerItem.front() ? host : item.defaultTexture);
    }
}

void GameSceneSponsorshipSetup::OnDestroy() {
    if (signs) signs->texture = groundSigns;
}

void GameSceneSponsorshipSetup::Dress(const SponsorItem& item) const {
    // Art is looked up for a sponsored pot only; an unset result, whatever the cause, leads to the
    // default below.
    const Asset<Texture> art =
        isThisSponsored ? Set_SponsoredItemTexture(item.m_SponsorType) : nullptr;
    item.mat_Item->texture = art ? art : item.defaultTexture;
}

void GameSceneSponsorshipSetup::Dress(const DLC_SponsorItem& item,
                                      const Asset<Texture>& usual) const {
    if (!item.material.Get()) return log::Error("Failed to load the material from DLC");
    // The usual texture goes on first, so the board still has a picture if the sponsor's art turns
    // out to be missing.
    item.material->texture = usual;
    if (isThisSponsored) {
        if (const Asset<Texture> art = Set_SponsoredItemTexture(item.m_SponsorType)) {
            log::Info("DLC : Assigning new tex from {}", item.material.Path());
            item.material->texture = art;
        } else {
            log::Error("DLC : texture downloading for sponsorship failed ,{}",
                       item.material.Path());
        }
    }
    // The renderers get the material whether or not sponsor art was found; empty entries are
    // passed over.
    for (const Ref<Renderer>& board : item.meshRenderer) {
        if (board) board->SetMaterial(item.material);
    }
}

Asset<Texture> GameSceneSponsorshipSetup::Set_SponsoredItemTexture(SponsorType type) const {
    if (!SpriteDownloadManager::Instance) {
        ShowLog::Log("We Dint find any Donwload Manager instance", LogColor::Red);
        return nullptr;
    }
    const std::string slot = enums::Name(type);
    // The key is the pot's id with the slot's name straight after it, with no separator.
    const Asset<Texture> art = SpriteDownloadManager::Instance->Get_SponsorshipArt(potId + slot);
    if (!art) {
        ShowLog::Log("We didn't get any Sponsored texture for " + slot, LogColor::Red);
    } else if (type == SponsorType::led2) {
        // Clamping keeps the picture from repeating past its edges on this slot.
        art->SetWrap(Texture::Wrap::Clamp);
    }
    return art;
}

}  // namespace game
