#pragma once

#include <string>

#include "game/match/director/match_records.h"

namespace game {

/// A road that takes matches of the live game from another mode of play and back to it, such as
/// the quick matches of the single-player game. That mode installs its road once, at start-up;
/// the live match asks whether it is on, tells it how each match ended and takes its way home.
/// With no road on, a match is the live game's own.
class MatchRoad {
public:
    /// The road that the match under way is on, or null.
    static MatchRoad* Current();
    /// For a static initialiser of the mode's own: true.
    static bool Install(MatchRoad& road);

    /// A match that the road's mode began is under way.
    virtual bool IsOn() const = 0;
    /// The format of that mode which began the match, whose team database holds both sides: its
    /// squads play the match, under the stored team types and ids.
    virtual int Format() const = 0;
    /// The player's name in that mode, which the match shows in place of the account's.
    virtual std::string PlayerName() const = 0;
    /// The player's picture in that mode (an avatar's index), which the match shows in place of
    /// the account's.
    virtual int PlayerAvatar() const = 0;
    /// The player's picture in the match under way: the road's, or else the account's own.
    static int AvatarOr(int accountAvatar) {
        return Current() ? Current()->PlayerAvatar() : accountAvatar;
    }
    /// At the end of each match on the road: its statistics.
    virtual void MatchEnded(MatchOutcome outcome) = 0;
    /// Where the match's way home leads; the road ends with it.
    virtual std::string HomeScene() = 0;

protected:
    ~MatchRoad() = default;
};

}  // namespace game
