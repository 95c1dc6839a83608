#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

// The field as the striker sees it. Angles run from +z towards +x, in [0, 360).
namespace game {

/// `Right` holds the angles in (0, 180].
enum class GapSide { Left, Right };
enum class FieldType { InField, OutField, All };

/// The space between two neighbouring fielders.
struct FieldingGapAngle {
    using GapSide = game::GapSide;

    /// 1 for the widest of its side.
    int rank = 0;
    /// The stroke's sector that holds `gapAngle`; both 0 when none does.
    float fromAngle = 0, toAngle = 0;
    /// Its middle and its width.
    float gapAngle = 0, wide = 0;
    Ref<Node> fielder1, fielder2;
};

using AngleMap = OrderedMap<float, Ref<Node>>;
using SideAngleMap = std::map<GapSide, AngleMap>;
/// Each list begins with the widest.
using SideGapMap = std::map<GapSide, std::vector<FieldingGapAngle>>;

class FieldingGaps {
public:
    struct Sector {
        float fromAngle = 0, toAngle = 0;
    };

    FieldingGaps(Vec3 strikerPlace, std::vector<Sector> sectors)
        : strikerPlace(strikerPlace), sectors(std::move(sectors)) {}

    static float FindAngle(Vec3 from, Vec3 to);
    /// The same, but the side is that of `to` itself.
    static float Angle360(Vec3 from, Vec3 to);
    /// From the first angle up to the second.
    static float GetWide(float angle1, float angle2);

    /// Throws when two locations share an angle.
    AngleMap GetFielderAngles(std::span<const Ref<Node>> locations) const;
    SideAngleMap FindFieldingAngles(std::span<const Ref<Node>> locations) const;
    /// A single location gives a map without `Right`, and none an empty one.
    SideGapMap FindFieldingGapAngles(const AngleMap& angles) const;
    float FindGapAngle(const Node& fielder1, const Node& fielder2) const;
    /// For a left-hander. These throw on a map that lacks a side.
    static SideAngleMap FlipFieldingAngles(const SideAngleMap& angles);
    SideGapMap FlipFieldingGapAngles(const SideGapMap& gaps) const;

private:
    void RankGap(std::vector<FieldingGapAngle>& gaps) const;
    void FindSector(FieldingGapAngle& gap) const;

    Vec3 strikerPlace;
    std::vector<Sector> sectors;
};

}  // namespace game
