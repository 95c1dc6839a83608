#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace protocol {

/// Addresses, keys and pass phrases, one value for client and server. The defaults are in
/// content/settings.json; a settings.json in the data folder overrides the members that it names.
struct Settings {
    static constexpr std::string_view kFileName = "settings.json";

    /// The server's root. Empty means the server that the game embeds.
    std::string serverUrl;

    // Those left empty are filled in by UseServer. All but the rooms' end in "/".
    std::string apiUrl;         ///< The REST API and the Socket.IO channel.
    std::string liveApiUrl;     ///< `apiUrl` is told from these two: live, staging or neither.
    std::string stagingApiUrl;  ///< Stays empty if there is none.
    std::string imageApiUrl;    ///< The second API host: the home screen's images and the ping.
    std::string contentUrl;     ///< The catalogue and the bundles.
    std::string roomsUrl;       ///< The room service.
    std::string timeUrl;        ///< Any page; only its Date header is read.

    std::string beforeLoginKey;

    /// Where in the login token the after-login key begins.
    int tokenKeyOffset = 0;

    std::string textPassPhrase;  ///< Of encrypted texts and built-in text assets.
    std::string filePassPhrase;  ///< Of the prefs file, the team database and the saved match.

    std::string siteUrl;
    std::string marketplaceUrl;
    std::string instagramUrl, twitterUrl, facebookUrl, discordUrl;
    std::string supportMail;
    std::string linkDomain;
    std::string appIdentifier;
    std::string appVersion;  ///< Digits and dots.

    /// The defaults under the overrides of `dataFolder`, if it has any. Throws std::runtime_error
    /// with a line for the player, naming the file, if one is unsound or the defaults are missing.
    static Settings Load(const std::filesystem::path& dataFolder = {});

    /// The game's settings: the defaults until platform::Services has replaced them. Main thread
    /// only; the server keeps a copy of its own.
    static Settings& Current();

    /// Sets `serverUrl`, and points the addresses that are still empty at it.
    void UseServer(std::string url);

    REFLECT(Settings, serverUrl, apiUrl, liveApiUrl, stagingApiUrl, imageApiUrl, contentUrl,
            roomsUrl, timeUrl, beforeLoginKey, tokenKeyOffset, textPassPhrase, filePassPhrase,
            siteUrl, marketplaceUrl, instagramUrl, twitterUrl, facebookUrl, discordUrl, supportMail,
            linkDomain, appIdentifier, appVersion);
};

}  // namespace protocol
