#pragma once

#include <functional>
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
    /// With every kit-bag slot taken, says that a win brings no new bag, and what CONTINUE and
    /// CANCEL (or the close button) do; CONTINUE runs `play`.
    static void AskPastFullSlots(std::function<void()> play, bool withCancel);
    static constexpr auto kFullSlotsHeader = "NOTICE";
    static constexpr auto kFullSlotsText =
        "Kit bag slots are full. \n Do you want to continue?\nA win in this match brings no new "
        "kit bag while every slot holds one: open a bag first to make room.";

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
