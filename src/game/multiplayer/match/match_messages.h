#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"

// What the two clients of a match tell each other. Whatever is read here comes from the other
// client, so nothing is taken on trust. docs/multiplayer.md has the formats.
namespace game {

/// The codes of the room's events.
enum class MatchEvent {
    BowlerChosen = 2,
    RematchWish = 10,
    BowlerSelectionShown = 33,
    PowerUpsUsed = 43,
    PowerUpAllowance = 44,
    SpecialShot = 45,
    PowerUpThisBall = 46,
    Catch = 47,
    BallRecord = 99,
};

/// The room properties under which each player reports reaching a checkpoint.
struct CheckpointKeys {
    std::string myUserId, oppoUserId;

    void Set_UserIds(std::string myId, std::string oppoId);
    std::string GetKey_GameStartStateSync(bool isItMine) const;
    std::string GetKey_BowlerSelectionStateSync(bool isItMine, int overCount) const;
    std::string GetKey_BowlerSelectionDataStateSync(bool isItMine, int overCount) const;
    std::string GetKey_BallStateSync(bool isItMine, int ballCount) const;
    std::string GetKey_BallDataStateSync(bool isItMine, int ballCount) const;
    std::string GetKey_RoomResultSync(bool isItMine) const;

private:
    const std::string& User(bool isItMine) const { return isItMine ? myUserId : oppoUserId; }
};

/// The opponent's innings up to one ball. A field that is missing or unreadable is absent.
struct BallRecord {
    std::vector<int> runs;
    std::optional<int> striker, nonStriker, balls, dismissals;
    std::optional<bool> isSpecialShot, isPowerUp;
    /// It has the runs and wickets that an upload needs.
    bool hasTotal = false;

    static BallRecord Read(std::string_view content);
    bool IsComplete() const { return hasTotal && striker && nonStriker && balls && dismissals; }
};

/// "4/1_5/0" after a single that followed "4_4/0".
std::string AddToScoreRecord(std::string_view record, int runs, int total, int wickets);

/// The bowler that a player has chosen for an over.
struct BowlerSelectionData {
    /// Among that player's bowlers.
    int selectedBowlerIndex = 0;
    int id = 0;
    std::vector<std::string> fnftIds;
    /// Each is "<ball>_<card>".
    std::vector<std::string> ballNftIds;

    BowlerSelectionData& SetData(int index, int playerId, std::vector<std::string> ids,
                                 std::vector<std::string> ballNftId);

    REFLECT(BowlerSelectionData, selectedBowlerIndex, id, fnftIds, ballNftIds);
};

/// A catch by a premium fielder.
struct CatchDatas {
    /// Ids from here on are catches at the rope.
    static constexpr int kFirstBoundaryCatch = 1000;

    bool isCatched = false;
    int CatchId = 0;
    /// "x,y,z"; empty for a catch at the rope.
    std::string fieldPosition;

    std::string ToText() const;
    /// None if it is malformed.
    static std::optional<CatchDatas> Read(std::string_view content);
    /// None if it is not three finite numbers; the origin if it is empty.
    std::optional<Vec3> Position() const;
};

}  // namespace game
