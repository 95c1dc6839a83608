#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "game/match/director/match_records.h"
#include "game/prelude.h"

namespace game {

class PracticeMode_TeamManager;
struct HomeScreenData;
struct Tournament;

/// Takes a match of the single-player game into the live match scene, against the computer. The
/// session's practice tournament carries it: it always meets a bot, costs nothing and counts for
/// no ranking. The match keeps the set-up's overs and difficulty, adds its result to the
/// single-player statistics, and comes back to the single-player home.
class LegacyMatchRoad : public Behaviour {
public:
    static constexpr auto kRoadKey = "S_CLASSIC_MATCH_ROAD";
    /// The format of the single-player game that began the road: the search for a bot stores
    /// its own under "PREFS_MATCH_FORMAT".
    static constexpr auto kRoadFormatKey = "S_CLASSIC_MATCH_ROAD_FORMAT";
    /// The single-player game's name for its player, which the live match overwrites with the
    /// account's own under the same key; it is given back when the road ends.
    static constexpr auto kRoadNameKey = "S_CLASSIC_MATCH_ROAD_NAME";

    /// Fetches the practice tournament, then sets off through the search for a bot.
    void Begin();
    /// A match that the single-player game began is under way.
    static bool IsOn();
    /// The format that began the road under way (format 15 for a challenge), or 0 off it.
    static int Format();
    /// Leaves the road: later matches are the live game's own, and the player has his name of
    /// the single-player game again.
    static void End();
    /// The player's name of the single-player game under its key again, once the live match that
    /// overwrote it is over; the road goes on.
    static void GiveNameBack();
    /// At the end of each match on the road: its statistics.
    static void MatchEnded(MatchOutcome outcome);
    /// Where the match's way home leads, ending the road.
    static std::string HomeScene();

    /// The free cards that the practice tournament lends.
    Ref<PracticeMode_TeamManager> practiceTeam;
    Ref<Node> busy;

private:
    void OnHomeData(const std::optional<HomeScreenData>& data);
    void OnPot(const std::optional<Tournament>& pot);
    void Fail();

    REFLECT(LegacyMatchRoad, practiceTeam, busy, Begin);
};

}  // namespace game
