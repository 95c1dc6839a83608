#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "game/match/director/match_records.h"
#include "game/prelude.h"
#include "game/presentation/stadium/stadiums.h"

namespace game {

class PracticeMode_TeamManager;
class XMLGamePlayers;
struct Tournament;

/// Takes a match of the single-player game into the live match scene, against the computer. The
/// session's practice tournament carries it: it always meets a bot, costs nothing and counts for
/// no ranking. The match keeps the set-up's overs and difficulty, adds its result to the
/// single-player statistics, and comes back to the single-player home.
class LegacyMatchRoad : public Behaviour {
public:
    static constexpr auto kRoadKey = "S_CLASSIC_MATCH_ROAD";
    /// The format of the single-player game that began the road: the live match's settings store
    /// their own under "PREFS_MATCH_FORMAT".
    static constexpr auto kRoadFormatKey = "S_CLASSIC_MATCH_ROAD_FORMAT";
    /// The single-player game's name for its player, which the live match overwrites with the
    /// account's own under the same key; it is given back when the road ends.
    static constexpr auto kRoadNameKey = "S_CLASSIC_MATCH_ROAD_NAME";

    /// Where a match of the road is played when the live match has no ground of the one chosen,
    /// or its set-up chooses none: of the single-player game's grounds only Chennai, Mumbai and
    /// Sydney are built for a live match.
    static constexpr StadiumData kGround = Stadiums::stadium_Chennai;

    /// The live ground of a single-player game's stadium (its id, such as "19" for Mumbai), or
    /// none when the live match has no ground of it.
    static const StadiumData* LiveGroundOf(const std::string& stadiumId);
    /// Where a match of that format is played: the stadium chosen, for a format whose set-up
    /// chooses one on the stadium screen and when the live match has that ground; else `kGround`.
    static const StadiumData& GroundFor(int format, const std::string& stadiumId);

    /// One side of the road's match, as the squads named it.
    struct Side {
        std::string type, id, name;
    };

    /// Fetches the practice tournament, then sets off for the match against the computer, by
    /// way of the two sides ("SceneLoadingVersus").
    void Begin();
    /// The player's side and the computer's, of the match under way on the road.
    static Side UserSide();
    static Side ComputerSide();
    /// Stores the two sides again under the keys that the match reads them from, which the live
    /// match's settings have taken for teams of their own.
    static void StoreSidesForMatch();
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
    /// The team database that the squads come from, which names the sides.
    Ref<XMLGamePlayers> xmlGamePlayers;
    Ref<Node> busy;

private:
    void OnPot(const std::optional<Tournament>& pot);
    void StoreSides() const;
    void Fail();

    REFLECT(LegacyMatchRoad, practiceTeam, xmlGamePlayers, busy, Begin);
};

}  // namespace game
