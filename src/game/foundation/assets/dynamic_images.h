#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// The home screen's seasonal pictures, as the server describes them.
struct DynamicImageApiData {
    std::string mainPageBgImg, mainPageCharacter, tournamentDetailImg, mainPageTitleText,
        mainPageTitleImg, matchMakingBgImg;
    /// Where a tap leads; these two are not pictures.
    std::string tournamentDetailImgUrl, mainPageTitleUrl;
    bool showHomeSceneParticleEffect = false;
    /// Whether the pictures are in season.
    bool eventStatus = false;
    /// The version of the set.
    std::string date;

    REFLECT(DynamicImageApiData, mainPageBgImg, mainPageCharacter, tournamentDetailImg,
            tournamentDetailImgUrl, mainPageTitleText, mainPageTitleImg, mainPageTitleUrl,
            matchMakingBgImg, showHomeSceneParticleEffect, eventStatus, date);
};

/// The names under which those pictures are stored and found.
struct DynamicImageKeys {
    static constexpr auto Key_MainPageCharacter = "HomeScreenCharacter";
    static constexpr auto Key_MainPageBgImg = "HomeScreenBG";
    static constexpr auto Key_MainPageTitleText = "HomeScreenTitleText";
    static constexpr auto Key_MainPageTitleImg = "HomeScreenTitleButton";
    static constexpr auto Key_MatchMakingBgImg = "MatchMakingBG";
    static constexpr auto Key_TournamentBannerImg = "Tournamentbanner";
    /// The stored setting with the date of the stored set.
    static constexpr auto Key_DynamicImageLastUpdateDate = "DynamicImageLastUpdateDate";
};

}  // namespace game
