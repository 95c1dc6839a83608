#pragma once

#include <string>
#include <string_view>

namespace game {

/// Where each match format of the single-player game of old begins, and the one way there.
class LegacySceneRouter {
public:
    static constexpr auto kRouterScene = "SceneLoadingTeams";
    static constexpr auto kComingSoon = "THIS MODE WILL BE AVAILABLE IN THE UPCOMING UPDATES!";

    /// The set-up scene of a format; any format without one of its own has the quick match's.
    static std::string SceneForFormat(int matchFormat);
    /// Stores the format and hands over to the router, if its set-up scene is in this build. The
    /// match against another player goes straight to the live matchmaking (`OpenMatchmaking`).
    static void StartFormat(int matchFormat);
    /// The scene that a card of the modes' list opens: the test series' own set-up for its card,
    /// else the format's.
    static std::string SceneForMode(int matchFormat);
    /// Whether a mode of the list is still to come: one that its chooser announces, or whose
    /// set-up scene is not in this build. The list says so on its card, before any tap.
    static bool IsComingSoon(int matchFormat);
    /// The live game's search for an opponent, on the stadium that its home's PLAY would give
    /// this player when nothing has chosen a pot yet: with none it would find nobody.
    static void OpenMatchmaking();
    /// Loads a scene of this build, or else says that it is coming and stays where it is.
    static void LoadOrAnnounce(std::string_view scene);
    /// Logs the missing scene and tells the player with the shared popup.
    static void AnnounceComingSoon(std::string_view scene);
};

}  // namespace game
