/*
 * Turns fielder locations into angles around the striker, then into gaps between neighbours, split
 * by side, ranked by width and matched to a stroke's sector. The gap search starts from the map
 * that GetFielderAngles builds. The two flips derive a left-hander's tables from a right-hander's
 * by reflecting angles, so no node has to move.
 */
#include "game/bowling_fielding/field_setting/fielding_gaps.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

GapSide SideOf(float angle) {
    return angle > 0 && angle <= 180 ? GapSide::Right : GapSide::Left;
}

GapSide Other(GapSide side) {
    return side == GapSide::Left ? GapSide::Right : GapSide::Left;
}

constexpr GapSide kSides[] = {GapSide::Left, GapSide::Right};

}  // namespace

float FieldingGaps::FindAngle(Vec3 from, Vec3 to) {
    // The angle between two directions has no sign, so x decides the half: a point straight
    // towards -x measures 90 and becomes 270.
    const float angle = math::Angle(kForward, to - from);
    return to.x < from.x ? 360 - angle : angle;
}

float FieldingGaps::Angle360(Vec3 from, Vec3 to) {
    const float angle = math::Angle(kForward, to - from);
    return to.x < 0 ? 360 - angle : angle;
}

float FieldingGaps::GetWide(float angle1, float angle2) {
    // A second angle below the first means the sweep crosses 0: from 350 to 10 gives 360 - 350 +
    // 10 = 20.
    return angle1 <= angle2 ? angle2 - angle1 : 360 - angle1 + angle2;
}

AngleMap FieldingGaps::GetFielderAngles(std::span<const Ref<Node>> locations) const {
    AngleMap angles;
    for (const Ref<Node>& location : locations) {
        const float angle = FindAngle(strikerPlace, location->Position());
        // The angle is the key, so a second fielder on it would replace the first and drop out of
        // the tables.
        if (angles.contains(angle))
            throw std::invalid_argument(location->Path() + " is in line with another fielder");
        angles[angle] = location;
    }
    return angles;
}

SideAngleMap FieldingGaps::FindFieldingAngles(std::span<const Ref<Node>> locations) const {
    SideAngleMap sides{{GapSide::Left, {}}, {GapSide::Right, {}}};
    for (const auto& [angle, location] : GetFielderAngles(locations))
        sides[SideOf(angle)][angle] = location;
    return sides;
}

SideAngleMap FieldingGaps::FlipFieldingAngles(const SideAngleMap& angles) {
    SideAngleMap flipped;
    for (const GapSide side : kSides) {
        AngleMap& mirror = flipped[Other(side)];
        for (const auto& [angle, location] : angles.at(side)) mirror[360 - angle] = location;
    }
    return flipped;
}

float FieldingGaps::FindGapAngle(const Node& fielder1, const Node& fielder2) const {
    const float from = Angle360(strikerPlace, fielder1.Position());
    // Repeat brings a middle past 360 back into range: 350 and 10 give 350 + 20 / 2 = 360, which
    // becomes 0.
    return math::Repeat(from + GetWide(from, Angle360(strikerPlace, fielder2.Position())) / 2, 360);
}

SideGapMap FieldingGaps::FindFieldingGapAngles(const AngleMap& angles) const {
    if (angles.empty()) return {};
    // A lone fielder has no neighbour, so rank and width stay 0 and no sector is sought.
    if (angles.size() == 1) return {{GapSide::Left, {{.fielder1 = angles.begin()->second}}}};

    std::vector<AngleMap::value_type> round(angles.begin(), angles.end());
    // Only in angle order are adjacent entries neighbours on the field.
    std::ranges::sort(round, {}, &AngleMap::value_type::first);
    SideGapMap gaps;
    for (size_t i = 0; i < round.size(); ++i) {
        const auto& [from, first] = round[i];
        // The modulo pairs the last fielder with the first, closing the circle, so n fielders give
        // n gaps.
        const auto& [to, second] = round[(i + 1) % round.size()];
        const float middle = FindGapAngle(*first, *second);
        gaps[SideOf(middle)].push_back(
            {.gapAngle = middle, .wide = GetWide(from, to), .fielder1 = first, .fielder2 = second});
    }
    // Indexing also creates a side that got no gap, which the at() calls of the flip rely on.
    for (const GapSide side : kSides) RankGap(gaps[side]);
    return gaps;
}

void FieldingGaps::FindSector(FieldingGapAngle& gap) const {
    const auto found = std::ranges::find_if(sectors, [&](const Sector& sector) {
        // The upper bound is exclusive, so an angle on a shared border belongs to the sector that
        // starts there.
        return sector.fromAngle <= gap.gapAngle && gap.gapAngle < sector.toAngle;
    });
    const Sector sector = found == sectors.end() ? Sector{} : *found;
    gap.fromAngle = sector.fromAngle;
    gap.toAngle = sector.toAngle;
}

void FieldingGaps::RankGap(std::vector<FieldingGapAngle>& gaps) const {
    for (FieldingGapAngle& gap : gaps) {
        // Equal widths share a rank and the next one is skipped: 50, 40, 40, 30 rank 1, 2, 2, 4.
        gap.rank =
            1 + static_cast<int>(std::ranges::count_if(
                    gaps, [&](const FieldingGapAngle& other) { return other.wide > gap.wide; }));
        FindSector(gap);
    }
    std::ranges::stable_sort(gaps, {}, &FieldingGapAngle::rank);
}

SideGapMap FieldingGaps::FlipFieldingGapAngles(const SideGapMap& gaps) const {
    SideGapMap flipped;
    for (const GapSide side : kSides) {
        flipped[Other(side)] = gaps.at(side);
        for (FieldingGapAngle& gap : flipped[Other(side)]) {
            // Mirroring reverses the sweep, so the fielder that ended the gap now begins it. Width
            // and rank are unaffected, but the sector must be looked up again for the new angle.
            std::swap(gap.fielder1, gap.fielder2);
            gap.gapAngle = 360 - gap.gapAngle;
            FindSector(gap);
        }
    }
    return flipped;
}

}  // namespace game
