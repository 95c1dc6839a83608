#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/tournaments/records/tournament.h"

namespace game {

/// Puts the pot's sponsor, or else the house advertisers, on the ground's advertising.
class GameSceneSponsorshipSetup : public Behaviour {
public:
    struct SponsorItem {
        Asset<Material> mat_Item;
        SponsorType m_SponsorType = SponsorType::stumps;
        Asset<Texture> defaultTexture;

        REFLECT(SponsorItem, mat_Item, m_SponsorType, defaultTexture);
    };

    /// A board whose material is downloaded content, and has to be put on its renderers.
    struct DLC_SponsorItem {
        Asset<Material> material;
        SponsorType m_SponsorType = SponsorType::stumps;
        Asset<Texture> defaultTexture;
        std::vector<Ref<Renderer>> meshRenderer;

        REFLECT(DLC_SponsorItem, material, m_SponsorType, defaultTexture, meshRenderer);
    };

    /// The sponsor's picture for a slot; unset when there is none, or not yet.
    Asset<Texture> Set_SponsoredItemTexture(SponsorType type) const;

private:
    void Awake() override;
    /// The signs are the grounds' own again after the match.
    void OnDestroy() override;
    void Dress(const SponsorItem& item) const;
    void Dress(const DLC_SponsorItem& item, const Asset<Texture>& usual) const;

    std::vector<SponsorItem> m_SponsorItems;
    std::vector<DLC_SponsorItem> dlc_SponcerItem;
    /// One for each World Cup host. It takes every downloaded board but the first.
    std::vector<Asset<Texture>> stadiumBannerTexturesList;
    /// The grounds' name boards, which a World Cup match has name its host: `hostSigns` holds a
    /// picture of them for each host, in the order of the banners.
    Asset<Material> signs;
    Asset<Texture> groundSigns;
    std::vector<Asset<Texture>> hostSigns;
    bool isThisSponsored = false;
    std::string potId;

    REFLECT(GameSceneSponsorshipSetup, m_SponsorItems, dlc_SponcerItem, stadiumBannerTexturesList,
            signs, groundSigns, hostSigns);
};

}  // namespace game
