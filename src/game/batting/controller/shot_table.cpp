/*
 * Finds what the two buttons play for an angle and a ball length, and draws random shot angles.
 * The three lookups share one search and differ in how they match a row's bounds. No state is kept
 * between calls.
 */
#include "game/batting/controller/shot_table.h"

#include "engine/core/random.h"

namespace game::shot_table {
namespace {

// A row that fits but lists nothing for this length is passed over and the search goes on, so
// table order decides between overlapping rows. The result points into the table's rows and is
// valid only while they are.
const ShotProperty* First(std::span<const ShotSector> table, BallLength length, auto fits) {
    for (const ShotSector& row : table) {
        if (!fits(row)) continue;
        const auto found = std::ranges::find(row.shotProperties, length, &ShotProperty::ballLength);
        if (found != row.shotProperties.end()) return &*found;
    }
    return nullptr;
}

std::vector<PlayType> BothOf(const ShotProperty* shot) {
    return shot ? std::vector{shot->strokeType, shot->loftType} : std::vector<PlayType>();
}

std::pair<int, int> AngleRange(bool toLeft, BallLength length, float x) {
    constexpr float kWide = 9;
    // To the left with a Full ball, x = 10 is wide and gives 16 to 100; x = 9 is not and gives 90
    // to 180.
    const bool isWide = toLeft ? x > kWide : x < -kWide;
    switch (length) {
        case BallLength::Yorker:
        case BallLength::Full:
            if (toLeft) return isWide ? std::pair(16, 100) : std::pair(90, 180);
            return isWide ? std::pair(240, 330) : std::pair(180, 240);
        case BallLength::Good:
        case BallLength::Short:
            return toLeft ? std::pair(50, 125) : std::pair(240, isWide ? 330 : 320);
        default: return toLeft ? std::pair(16, 180) : std::pair(180, 350);
    }
}

}  // namespace

PlayType Find(std::span<const ShotSector> table, float angle, BallLength length, bool isLoft) {
    const ShotProperty* shot = First(table, length, [&](const ShotSector& row) {
        return row.fromAngle <= angle && angle < row.toAngle;
    });
    if (!shot) return PlayType::Stroke_FrontFootDefence;
    return isLoft ? shot->loftType : shot->strokeType;
}

std::vector<PlayType> ForSector(std::span<const ShotSector> table, BallLength length,
                                float fromAngle, float toAngle) {
    return BothOf(First(table, length, [&](const ShotSector& row) {
        // Exact float comparison: pass the table's own bounds, not computed ones.
        return row.fromAngle == fromAngle && row.toAngle == toAngle;
    }));
}

std::vector<PlayType> ForAngle(std::span<const ShotSector> table, BallLength length, float angle) {
    return BothOf(First(table, length, [&](const ShotSector& row) {
        return row.fromAngle <= angle && angle <= row.toAngle;
    }));
}

float RandomAngle(bool toLeft, BallLength length, float x) {
    const auto [from, to] = AngleRange(toLeft, length, x);
    return static_cast<float>(Random().Range(from, to));
}

PlayType DefenceFor(BallLength length) {
    // Depends on the declared order of BallLength: Short and everything above it is played off the
    // back foot.
    return length >= BallLength::Short ? PlayType::Stroke_BackFootDefence
                                       : PlayType::Stroke_FrontFootDefence;
}

}  // namespace game::shot_table
