/*
 * Measures a prepared field once and keeps its angle and gap tables for both hands. Initialize
 * must run before the table getters are used and needs fielderController set;
 * ResetFieldingPositions then only mirrors the nodes and leaves the tables alone.
 */
#include "game/bowling_fielding/field_setting/fielding_profile.h"

#include "game/bowling_fielding/field_setting/fielder_controller.h"

namespace game {

REGISTER(FieldingProfile);

void FieldingProfile::Initialize() {
    const Vec3 scale = holder->LocalScale();
    // The tables are measured from node positions, so the holder must be unmirrored first; its
    // earlier scale returns at the end.
    ResetFieldingPositions(false);

    std::vector<Ref<Node>> inField = inFieldLocations;
    inField.insert(inField.end(), {bowler, wicketKeeper});
    std::vector<Ref<Node>> all = inField;
    all.insert(all.end(), outFieldLocations.begin(), outFieldLocations.end());
    constexpr int kFielders = 9;
    // The enum has unknown at 0, hence the + 1: four outside give 5, OutField_4_Infield_5.
    profileType = OutFieldCount() <= kFielders ? static_cast<ProfileType>(OutFieldCount() + 1)
                                               : ProfileType::unknown;

    const FieldingGaps field = fielderController->Gaps();
    const auto measure = [&](const std::vector<Ref<Node>>& locations) {
        const AngleMap angles = field.GetFielderAngles(locations);
        const SideAngleMap sides = field.FindFieldingAngles(locations);
        const SideGapMap gaps = field.FindFieldingGapAngles(angles);
        return Tables{angles,
                      {sides, field.FlipFieldingAngles(sides)},
                      {gaps, field.FlipFieldingGapAngles(gaps)}};
    };
    // The order must match FieldType, whose value TablesOf uses as the index.
    tables = {measure(inField), measure(outFieldLocations), measure(all)};
    for (const auto& [angle, location] : StrikerAngles(FieldType::All))
        location->Get<FieldingPosition>()->angle = angle;
    holder->SetLocalScale(scale);
}

void FieldingProfile::ResetFieldingPositions(bool isLeftHandBatsman) {
    holder->SetLocalScale({isLeftHandBatsman ? -1 : 1, 1, 1});
}

}  // namespace game
