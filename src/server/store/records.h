#pragma once

#include "protocol/run_counts.h"
#include "server/rules/cup_progress.h"
#include "server/rules/rulebook.h"

/// What the store keeps besides accounts. Each is saved as JSON, so a new field with a default
/// needs no migration.
namespace server {

/// One player's part in a game.
struct Seat {
    std::string userId;
    bool invited = false;  ///< Named by the opponent; counts as entered only once it uploads.
    bool refunded = false;

    // Set by the score upload.
    json::Value result;  ///< The answer, kept to be given again.
    bool won = false, byDefault = false;
    int score = 0, points = 0;
    std::string opponentName;
    json::Value winBag;  ///< The opened bag, kept to be given again.

    bool IsSettled() const { return !result.IsNull(); }

    REFLECT(Seat, userId, invited, refunded, result, won, byDefault, score, points, opponentName,
            winBag);
};

enum class GameState { Waiting, Running, Cancelled };

struct Game {
    std::string id, potId, key, roomCode;
    GameState state = GameState::Waiting;
    int stake = 0;  ///< What each seat paid: coins in a stadium, points in a battle.
    int overs = 0;
    DateTime createdAt, startedAt;
    std::vector<Seat> seats;  ///< The creator first. A running game with one is against a bot.

    Seat* SeatOf(std::string_view userId) {
        const auto found = std::ranges::find(seats, userId, &Seat::userId);
        return found == seats.end() ? nullptr : &*found;
    }

    REFLECT(Game, id, potId, key, roomCode, state, stake, overs, createdAt, startedAt, seats);
};

/// A leaderboard that pays its prizes when it ends.
struct Board {
    std::string id, name;
    DateTime start, end;
    std::vector<Prize> prizes;
    bool paysGems = false;  ///< Else points.

    REFLECT(Board, id, name, start, end, prizes, paysGems);
};

/// A player's line on a board.
struct Standing : protocol::RunCounts {
    std::string userId;
    int points = 0, rating = 0, matches = 0, wins = 0, score = 0;
    std::vector<int> bestMatches;  ///< The points that count, highest first.

    REFLECT_DERIVED(Standing, protocol::RunCounts, userId, points, rating, matches, wins, score,
                    bestMatches);
};

/// An address that was registered but has not proved itself yet. Keyed by the address.
struct Registration {
    static constexpr std::string_view kKind = "registration";

    std::string guestId;  ///< The guest who wants it attached, if any.

    REFLECT(Registration, guestId);
};

/// A one-time code mailed to an address for one requester (`server/api/sign_in_codes.h`).
struct MailedCode {
    std::string requester;   ///< A hash of the account or device that asked; empty if neither.
    std::string sender;      ///< A hash of the IP address that asked, as its caps count it.
    bool ownDevice = false;  ///< Asked by one of the account's own devices.
    std::string hash;        ///< Of the address and the code.
    DateTime sentAt;
    int wrongTries = 0;

    REFLECT(MailedCode, requester, sender, ownDevice, hash, sentAt, wrongTries);
};

/// What one kind of requester was mailed, and guessed wrong, at one address over the last day.
struct CodeDay {
    std::vector<DateTime> mails, failures;

    REFLECT(CodeDay, mails, failures);
};

/// The codes waiting at one address, and its day. Keyed by the address.
struct SignInCodes {
    static constexpr std::string_view kKind = "codes";

    std::vector<MailedCode> codes;  ///< The oldest first.
    CodeDay ownDevices, strangers;

    REFLECT(SignInCodes, codes, ownDevices, strangers);
};

/// One entry into the World Cup. Keyed by its id.
struct CupRun {
    static constexpr std::string_view kKind = "cup_run";

    std::string userId, leagueId;
    std::string progress;  ///< The client's own text.
    bool closed = false;
    std::optional<DateTime> enteredAt;  ///< None in a run entered before it was kept.
    int saves = 0;                      ///< Of progress that had changed.
    int simulations = 0;                ///< Of the player's matches, each paid for.
    /// The results that the server drew for them. A run entered before it drew them has none, and
    /// its place is only bounded by time.
    bool drawsResults = false;
    std::vector<CupDraw> draws;
    /// The run before, kept until the next entry, so that a finish of it that comes late is
    /// answered: a player has two runs at most, however often he enters.
    std::string previousRunId;

    REFLECT(CupRun, userId, leagueId, progress, closed, enteredAt, saves, simulations, drawsResults,
            draws, previousRunId);
};

/// A client's account of a score upload that failed. Keyed by its id.
struct FailureReport {
    static constexpr std::string_view kKind = "failure_report";

    std::string userId;
    json::Value fields;

    REFLECT(FailureReport, userId, fields);
};

}  // namespace server
