#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/field_setting/fielding_gaps.h"
#include "game/match/match_enums.h"

namespace game {

class FielderController;

enum class ProfileStrength { OF_OffSide, OF_LegSide, OF_Straight, OF_Balanced };

/// One prepared field for a right-hander, with its angles and gaps for both hands.
class FieldingProfile : public Behaviour {
public:
    using FieldType = game::FieldType;
    using ProfileStrength = game::ProfileStrength;
    enum class ProfileType {
        unknown,
        OutField_0_Infield_9,
        OutField_1_Infield_8,
        OutField_2_Infield_7,
        OutField_3_Infield_6,
        OutField_4_Infield_5,
        OutField_5_Infield_4,
        OutField_6_Infield_3,
        OutField_7_Infield_2,
        OutField_8_Infield_1,
        OutField_9_Infield_0
    };

    /// How many may stand outside the ring once `startingOver` overs are complete.
    struct Properties {
        MatchOvers oversType{};
        int startingOver = 0, maxOutFieldCount = 0;

        REFLECT(Properties, oversType, startingOver, maxOutFieldCount);
    };

    ProfileType profileType{};
    ProfileStrength profileStrength{};
    std::vector<BowlingType> bowlingTypes;
    /// At most nine in all, and two or more outside. Each carries a `FieldingPosition`.
    std::vector<Ref<Node>> inFieldLocations, outFieldLocations;

    /// Works out the tables, once for the scene.
    void Initialize();
    /// Mirrors the locations for a left-hander.
    void ResetFieldingPositions(bool isLeftHandBatsman);
    int InFieldCount() const { return static_cast<int>(inFieldLocations.size()); }
    int OutFieldCount() const { return static_cast<int>(outFieldLocations.size()); }
    int LocationsCount() const { return InFieldCount() + OutFieldCount(); }

    // The in-field includes bowler and keeper.
    const AngleMap& StrikerAngles(FieldType type) const { return TablesOf(type).angles; }
    const std::vector<FieldingGapAngle>& GetFieldingGapAngles(bool isBatsmanLeftHand,
                                                              FieldType type, GapSide side) const {
        return TablesOf(type).gaps[isBatsmanLeftHand].at(side);
    }
    const AngleMap& GetInFieldingAngles(bool isBatsmanLeftHand, GapSide side) const {
        return TablesOf(FieldType::InField).sides[isBatsmanLeftHand].at(side);
    }
    const AngleMap& GetOutFieldingAngles(bool isBatsmanLeftHand, GapSide side) const {
        return TablesOf(FieldType::OutField).sides[isBatsmanLeftHand].at(side);
    }

private:
    struct Tables {
        AngleMap angles;
        /// For a right-hander, then a left-hander.
        std::array<SideAngleMap, 2> sides;
        std::array<SideGapMap, 2> gaps;
    };

    const Tables& TablesOf(FieldType type) const { return tables.at(static_cast<size_t>(type)); }

    /// Unset where nothing works out the tables, as in net practice.
    OptionalRef<FielderController> fielderController;
    /// The locations' parent, on the middle line of the pitch.
    Ref<Node> holder;
    Ref<Node> bowler, wicketKeeper;
    std::array<Tables, 3> tables;

    REFLECT(FieldingProfile, profileStrength, bowlingTypes, inFieldLocations, outFieldLocations,
            fielderController, holder, bowler, wicketKeeper);
};

}  // namespace game
