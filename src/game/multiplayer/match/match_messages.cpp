/*
 * Writes and reads the short texts through which the two sides of a match keep in step: checkpoint
 * keys, the score record and the catch. The keys carry a user's id, so Set_UserIds has to be
 * called before they are built. The readers expect texts that are short or malformed: BallRecord
 * falls back field by field, while CatchDatas gives up the whole text.
 */
#include "game/multiplayer/match/match_messages.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace game {
namespace {

// The position of each field in a record split at underscores. Adding one anywhere but at the end
// shifts those after it, and records would be misread.
enum Field { kRuns, kTotal, kStriker, kNonStriker, kBalls, kSixes, kDismissals, kShot, kPowerUp };

/// Far beyond any real ball, and small enough that no record's sum overflows.
constexpr int kMostRunsOfBall = 99;
// Two characters are enough for 10 wickets.
constexpr size_t kLongestDismissals = 2;

}  // namespace

void CheckpointKeys::Set_UserIds(std::string myId, std::string oppoId) {
    myUserId = std::move(myId);
    oppoUserId = std::move(oppoId);
}

std::string CheckpointKeys::GetKey_GameStartStateSync(bool isItMine) const {
    return "GameStart_" + User(isItMine);
}

// For the user id u7 and over 3 this gives "BowlerSelection_u7_3", and the data goes under the
// same key with "_Data" added.
std::string CheckpointKeys::GetKey_BowlerSelectionStateSync(bool isItMine, int overCount) const {
    return fmt::format("BowlerSelection_{}_{}", User(isItMine), overCount);
}

std::string CheckpointKeys::GetKey_BowlerSelectionDataStateSync(bool isItMine,
                                                                int overCount) const {
    return GetKey_BowlerSelectionStateSync(isItMine, overCount) + "_Data";
}

std::string CheckpointKeys::GetKey_BallStateSync(bool isItMine, int ballCount) const {
    return fmt::format("BallCompleted_{}_{}", User(isItMine), ballCount);
}

std::string CheckpointKeys::GetKey_BallDataStateSync(bool isItMine, int ballCount) const {
    return GetKey_BallStateSync(isItMine, ballCount) + "_Data";
}

std::string CheckpointKeys::GetKey_RoomResultSync(bool isItMine) const {
    return "MatchCompleted_" + User(isItMine);
}

// "1/4/0_5/0_3_8_3" gives the runs 1, 4 and 0, a total, striker 3, non-striker 8 and 3 balls. The
// fields after that are absent and keep their defaults.
BallRecord BallRecord::Read(std::string_view content) {
    const std::vector<std::string> fields = text::Split(content, "_");
    const auto has = [&](Field field) { return field < std::ssize(fields); };
    const auto number = [&](Field field) {
        return has(field) ? text::ToInt(fields[field]) : std::nullopt;
    };

    BallRecord record{.striker = number(kStriker),
                      .nonStriker = number(kNonStriker),
                      .balls = number(kBalls),
                      .hasTotal = has(kTotal) && text::Contains(fields[kTotal], "/")};
    for (const std::string& ball : text::Split(fields[kRuns], "/")) {
        // An empty piece is no ball, but one that is not a number still counts as a ball with 0
        // runs: "4//x" gives 4 and 0.
        if (ball.empty()) continue;
        record.runs.push_back(
            std::clamp(text::ToInt(ball).value_or(0), -kMostRunsOfBall, kMostRunsOfBall));
    }
    if (has(kDismissals) && fields[kDismissals].size() <= kLongestDismissals)
        record.dismissals = number(kDismissals).value_or(0);
    if (has(kShot)) record.isSpecialShot = number(kShot) == 1;
    if (has(kPowerUp)) record.isPowerUp = number(kPowerUp) == 1;
    return record;
}

// Adds a ball and replaces the total: "1/4_5/0" with 2 runs, a total of 7 and no wicket becomes
// "1/4/2_7/0". An empty record becomes "2_2/0" for a first ball of 2. Whatever followed the first
// underscore is dropped.
std::string AddToScoreRecord(std::string_view record, int runs, int total, int wickets) {
    const std::string_view earlier = record.substr(0, record.find('_'));
    return fmt::format("{}{}{}_{}/{}", earlier, record.empty() ? "" : "/", runs, total, wickets);
}

BowlerSelectionData& BowlerSelectionData::SetData(int index, int playerId,
                                                  std::vector<std::string> ids,
                                                  std::vector<std::string> ballNftId) {
    return *this = {index, playerId, std::move(ids), std::move(ballNftId)};
}

std::string CatchDatas::ToText() const {
    return fmt::format("{}_{}_{}", isCatched ? "True" : "False", CatchId, fieldPosition);
}

// "True_12_1.5,0,3" is a catch with id 12 at (1.5, 0, 3). The position is tried out here, so a
// catch that has been read is sure to have one.
std::optional<CatchDatas> CatchDatas::Read(std::string_view content) {
    const std::vector<std::string> pieces = text::Split(content, "_");
    const std::optional<int> id = pieces.size() < 3 ? std::nullopt : text::ToInt(pieces[1]);
    if (!id) return std::nullopt;
    const CatchDatas taken{text::EqualsIgnoringCase(pieces[0], "True"), *id, pieces[2]};
    return taken.Position() ? std::optional(taken) : std::nullopt;
}

std::optional<Vec3> CatchDatas::Position() const {
    Vec3 position(0);
    // An empty text stands for the origin and is no error, unlike one with too few or too many
    // numbers.
    if (fieldPosition.empty()) return position;
    const std::vector<std::string> numbers = text::Split(fieldPosition, ",");
    if (numbers.size() != 3) return std::nullopt;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> value = text::ToFloat(numbers[axis]);
        // Infinity and NaN can pass as floats, but would spoil any arithmetic done with the
        // position.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        position[axis] = *value;
    }
    return position;
}

}  // namespace game
