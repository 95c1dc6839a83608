#pragma once

#include <optional>

namespace game {

struct APIResponse;
struct Tournament;
struct TournamentGroup;

/// The steps into a match at the session's stadium, from the list or from a result.
class StadiumEntry {
public:
    static bool CanAfford();
    /// Whether all kit-bag slots are taken, which the result panel will want to know too. None if
    /// the reply does not say.
    static std::optional<bool> StoreSlotsFilled(const APIResponse& reply);
    static void FindMatch();

    /// The stadium that the home's PLAY leads a player of that level to first: the first of the
    /// list whose level lock lets him in. None if every one is locked, or there are none.
    static std::optional<Tournament> QuickPlayPot(const TournamentGroup& pots, int level);
    /// Opens matchmaking on the session's pot. A way in that comes with none (the single-player
    /// game's online buttons) asks for the list and takes the home's quick play first, so that
    /// the search has a stadium to find an opponent or the bot in, and its fee to charge.
    static void OpenMatchmaking();

private:
    static void EnterQuickPlay(const APIResponse& pots);
};

}  // namespace game
