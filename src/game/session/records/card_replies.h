/*
 * Gives the shapes of the card payloads, which are filled from JSON through the REFLECT lists. The
 * member names serve as the JSON keys, so a rename breaks the match with the payload, and a member
 * left out of the list, as `sprite` is, takes no part. The filter pages share one paging base and
 * add their cards as `data`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/reflection.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/save_card_data.h"
#include "game/cards/records/shot_card_data.h"
#include "game/prelude.h"
#include "game/session/records/orva_user_data.h"

namespace engine {
struct Sprite;
}

namespace game {

/// The paging part of every page of the card filter.
struct FilterNFT {
    int current_page = 0;
    int from = 0;
    int to = 0;
    int last_page = 0;
    std::string first_page_url;
    std::string last_page_url;
    std::string prev_page_url;
    std::string next_page_url;
    int per_page = 0;
    int total = 0;

    REFLECT(FilterNFT, current_page, from, to, last_page, first_page_url, last_page_url,
            prev_page_url, next_page_url, per_page, total);
};

// REFLECT_DERIVED names the base, so the paging members are handled along with `data`. Copying a
// page into a plain FilterNFT drops its cards.
struct FilterPlayerNFT : FilterNFT {
    std::vector<SaveCardData> data;

    REFLECT_DERIVED(FilterPlayerNFT, FilterNFT, data);
};

struct FilterBatNFT : FilterNFT {
    std::vector<BatCardData> data;

    REFLECT_DERIVED(FilterBatNFT, FilterNFT, data);
};

struct FilterShotNFT : FilterNFT {
    std::vector<ShotCardData> data;

    REFLECT_DERIVED(FilterShotNFT, FilterNFT, data);
};

struct FilterFieldingNFT : FilterNFT {
    // Fielding cards use ShotCardData too, so the element type does not tell this page from a
    // FilterShotNFT.
    std::vector<ShotCardData> data;

    REFLECT_DERIVED(FilterFieldingNFT, FilterNFT, data);
};

// The payload is an object around the list, not the bare list.
struct UserUpgradeDetails {
    std::vector<VrdUpgradableCards> userUpgradeDetails;

    REFLECT(UserUpgradeDetails, userUpgradeDetails);
};

struct MyTeam {
    std::vector<SaveCardData> vrd_myTeamData;
    BatCardData vrd_myTeamBatData;

    REFLECT(MyTeam, vrd_myTeamData, vrd_myTeamBatData);
};

// Names its team `teamData` where MyTeam has `vrd_myTeamData`, so the payload of one does not fill
// the other.
struct MyTeam_NVRD {
    std::vector<SaveCardData> teamData;
    int nonVrd2xPowerup = 0;

    REFLECT(MyTeam_NVRD, teamData, nonVrd2xPowerup);
};

/// The answer to the team check before a tournament match.
struct AvailableShotsData {
    // Holds SaveCardData like the two lists below, not the ShotCardData of the filter's pages.
    std::vector<SaveCardData> shotsData;
    std::vector<SaveCardData> myTeamData;
    std::vector<SaveCardData> fielderData;

    REFLECT(AvailableShotsData, shotsData, myTeamData, fielderData);
};

struct RandomNFTOrder {
    std::string order_slug;
    std::string cover_url;
    std::string asset_url;
    std::string slug;
    std::string visit_url;
    std::string name;

    /// Not in the JSON: set once the picture has been loaded.
    Asset<Sprite> sprite;

    REFLECT(RandomNFTOrder, order_slug, cover_url, asset_url, slug, visit_url, name);
};

/// The marketplace card that is advertised.
struct RandomNFT {
    RandomNFTOrder order;

    REFLECT(RandomNFT, order);
};

}  // namespace game
