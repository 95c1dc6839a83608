/*
 * Sets out the practice field and keeps the radar's markers in step with it. Start pairs places,
 * fielders and markers by index, and Arrange relies on that pairing whenever the batsman's hand
 * changes. While a marker is dragged, Update shows the spot where it would snap. BallPlayed starts
 * a chase, and Ready ends it and resets the fielders for the next ball.
 */
#include "game/legacy/net_practice/net_practice_field.h"

#include "engine/camera/camera.h"
#include "game/batting/ball/ball.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/field_setting/fielder_marker.h"
#include "game/bowling_fielding/field_setting/fielding_position.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"
#include "game/bowling_fielding/field_setting/fielding_profile_camera.h"
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/legacy/net_practice/net_practice_batsman.h"

namespace game {

REGISTER(NetPracticeField);

void NetPracticeField::Start() {
    radar->SetMinMaxOutFields(minOutField, maxOutField);
    radarView->Initialize();
    radar->RegisterFPSEventCallback([field = Ref<NetPracticeField>(this)](auto event) {
        // The controls return only on the Closed event; every other radar event hides them.
        if (field) field->ShowControls(event == FieldingProfileSelector::FPSEvent::Closed);
    });
    // In-field places come first, so the first fielders stand inside. With 4 inner places, 5 outer
    // ones and 8 fielders and markers, fielders 0 to 3 are inside, 4 to 7 outside, and the last
    // place stays empty.
    std::vector<std::pair<Ref<Node>, bool>> places;
    for (const Ref<Node>& place : field->inFieldLocations) places.emplace_back(place, true);
    for (const Ref<Node>& place : field->outFieldLocations) places.emplace_back(place, false);
    // The shortest list sets the count, which also keeps the indexes in Arrange within range, as
    // it loops over the locations stored here.
    const size_t count = std::min({places.size(), fielders.size(), markers.size()});
    for (size_t i = 0; i < count; ++i) {
        const auto& [place, inside] = places[i];
        fielders[i]->isInField = inside;
        fielders[i]->TakePosition(place->Position());
        locations.push_back(place);
    }
    Arrange(batsman->IsLeftHand());
}

bool NetPracticeField::IsRadarOpen() const {
    return radar->IsActive();
}

void NetPracticeField::ShowControls(bool show) {
    for (const Ref<Node>& control : hiddenOnRadar) control->SetActive(show);
}

void NetPracticeField::Update() {
    if (leftHanded != batsman->IsLeftHand()) Arrange(batsman->IsLeftHand());
    if (dropTarget) ShowDropTarget();
}

void NetPracticeField::ShowDropTarget() {
    const auto moving = std::ranges::find_if(
        markers, [](const Ref<FielderMarker>& marker) { return marker->IsDragging(); });
    // Stays empty when no marker is dragged, the drop is blocked or no snap point is found, and
    // the target is then hidden.
    std::optional<Vec3> place;
    if (moving != markers.end() && !(*moving)->IsDropBlocked()) {
        std::vector<Vec3> points;
        for (const Ref<FieldingPosition>& point : (*moving)->GetAllFieldingPositions())
            points.push_back(point->node->Position());
        const Vec3 drop = (*moving)->MainMarker()->Position();
        if (const auto nearest = FielderMarker::NearestSnap(points, drop)) place = points[*nearest];
    }
    // Moved before it is shown, so it does not appear at its previous spot.
    if (place) dropTarget->SetPosition(*place);
    if (dropTarget->ActiveSelf() != place.has_value()) dropTarget->SetActive(place.has_value());
}

void NetPracticeField::Arrange(bool isLeftHandBatsman) {
    leftHanded = isLeftHandBatsman;
    for (size_t i = 0; i < locations.size(); ++i)
        markers[i]->Initialize(radarCamera, markerSize, fielders[i], locations[i],
                               isLeftHandBatsman);
}

void NetPracticeField::BallPlayed(Ref<Ball> ball) {
    if (chase) chase->RetrieveBall(ball);
}

void NetPracticeField::Ready() {
    if (!chase) return;
    chase->StopOlderChase();
    for (const Ref<Fielder>& fielder : fielders) {
        // Only a ball held somewhere under this same fielder is detached; one already in the
        // bowler's hand stays there.
        if (fielder->ball && fielder->ball->node->Parent() &&
            fielder->ball->node->Parent()->GetInParent<Fielder>() == fielder)
            fielder->ball->node->SetParent(nullptr);
        fielder->Ready();
    }
}

}  // namespace game
