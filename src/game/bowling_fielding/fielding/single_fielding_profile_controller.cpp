/*
 * Turns named fielding positions into points on the ground. PointOf looks up a right-hander's
 * point and mirrors it for a left-hander, while the instance methods take the hand from the
 * batting controller. Enabling the component moves each child to its point and renames it.
 */
#include "game/bowling_fielding/fielding/single_fielding_profile_controller.h"

#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"

namespace game {

namespace {

/// x and z for a right-hander, in the order of `FieldingPositions`.
constexpr Vec2 kPoints[] = {{-229, 595},  {-269, 206},  {-334, 40},   {-640, -73}, {-275, -244},
                            {-158, -340}, {-228, -611}, {131, -363},  {242, -596}, {361, -117},
                            {489, -398},  {321, 60},    {628, 77},    {108, 382},  {231, 615},
                            {-120, 375},  {39, -246},   {-327, -113}, {-628, 41},  {-548, -343},
                            {262, 220},   {-432, 460},  {496, 390},   {-580, 284}};

// Converted to an unsigned type, a negative value becomes huge, so one comparison covers both
// ends.
bool IsKnown(FieldingPositions position) {
    return static_cast<size_t>(position) < std::size(kPoints);
}

}  // namespace

REGISTER(SingleFieldingProfileController);

void SingleFieldingProfileController::OnEnable() {
    ProfileID = node->SiblingIndex();
    SetFieldersBasedOnEnum();
}

Vec3 SingleFieldingProfileController::PointOf(FieldingPositions position,
                                              bool isBatsmanLeftHanded) {
    if (!IsKnown(position)) return {};
    const Vec2 point = kPoints[static_cast<size_t>(position)];
    // The first entry, {-229, 595}, gives (-229, 0, 595) for a right-hander and (229, 0, 595) for
    // a left-hander.
    return {isBatsmanLeftHanded ? -point.x : point.x, 0, point.y};
}

Vec3 SingleFieldingProfileController::GetFielderPositionByEnum(
    FieldingPositions position, VEK_FielderController* fielder) const {
    // An unknown position leaves the fielder's stored one as it was.
    if (fielder && IsKnown(position)) fielder->currEnumPosition = position;
    return PointOf(position, battingController->GetBatsman(1)->isLeftHand);
}

void SingleFieldingProfileController::SetFieldersBasedOnEnum() {
    for (int i = 0; i < node->ChildCount(); ++i) {
        const Ref<Node> marker = node->Child(i);
        // GetFielderPosition reads `positions` with `at`, so a child without an entry throws here,
        // before the unchecked index below.
        marker->SetPosition(GetFielderPosition(i, marker->Get<VEK_FielderController>().Get()));
        marker->name = enums::Name(positions[i]);
    }
}

}  // namespace game
