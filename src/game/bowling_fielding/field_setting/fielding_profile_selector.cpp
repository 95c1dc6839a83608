/*
 * Runs the radar on which the user chooses a field. Opening it switches on its content and camera,
 * then arranges the view for either a listed profile or the user's own field. A step through the
 * profiles reaches the fielder controller at once, while the user's own field is handed to it on
 * closing. The arrows, the mode set-up and the counts all work from the same list and index.
 */
#include "game/bowling_fielding/field_setting/fielding_profile_selector.h"

#include "engine/camera/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/field_setting/fielding_profile_camera.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/foundation/util/find.h"

namespace game {

REGISTER(FieldingProfileSelector);

void FieldingProfileSelector::Initialize(std::vector<Ref<FieldingProfile>> profiles,
                                         int selectedIndex) {
    fieldingProfiles = std::move(profiles);
    selectedProfileIndex = selectedIndex;
}

void FieldingProfileSelector::SetMinMaxOutFields(int min, int max) {
    minOutField = min;
    maxOutField = max;
}

bool FieldingProfileSelector::CheckFieldingProfileSelectorClicked(Vec2 pointerPosition) {
    if (isActive || !openSelectorButton->Contains(pointerPosition)) return false;
    Open();
    return true;
}

void FieldingProfileSelector::Open() {
    if (isActive) return;
    content->SetActive(true);
    fieldingProfileCamera->Enable(true);
    CheckButtons();
    SetUpMode();
    isActive = true;
    // Raised last, so that a listener that asks IsActive already gets true.
    fpsEvent.Raise(FPSEvent::Opened);
}

void FieldingProfileSelector::CheckButtons() {
    // The size is signed, so an empty list gives 0 < -1 and the right arrow goes dead too; an
    // unsigned size would wrap round and keep it live. With three profiles, index 2 gives 2 < 2,
    // which stops it at the end.
    leftButton->SetInteractable(selectedProfileIndex != 0);
    rightButton->SetInteractable(selectedProfileIndex < std::ssize(fieldingProfiles) - 1);
}

void FieldingProfileSelector::ShowMiniMap(bool show) {
    // A reference, so the assignment below changes the camera's own mask. Just one bit is touched:
    // a minimapLayer of 8 sets or clears 256.
    int& layers = fieldingProfileCamera->GetCamera()->layers;
    layers = show ? layers | 1 << minimapLayer : layers & ~(1 << minimapLayer);
}

void FieldingProfileSelector::EnableFieldingMarkers(bool enable) {
    if (fielderController) fielderController->EnableFieldingMarkers(enable);
    if (fielderMarkers) fielderMarkers->SetActive(enable);
}

void FieldingProfileSelector::SetUpMode() {
    const bool manual = IsManualSelection();
    leftButton->SetActive(!manual);
    rightButton->SetActive(!manual);
    ShowMiniMap(!manual);
    EnableFieldingMarkers(manual);
    // The user's own field, as he left it, is all that there is.
    if (!fielderController) return;
    // The bare flag is enough, since the return above has dealt with the missing controller that
    // IsManualSelection also counts as manual.
    if (isManualSelection) {
        manualFieldingProfile->ResetFieldingPositions(fielderController->IsStrikerLeftHand());
    } else {
        fielderController->SelectFieldingProfile(selectedProfileIndex);
    }
}

void FieldingProfileSelector::OnSelectionToggle(bool isManual) {
    MiscManager::PlayButtonClickSound();
    isManualSelection = isManual;
    SetUpMode();
}

// Relies on the controller being set; SetUpMode hides both arrows when it is not.
void FieldingProfileSelector::Step(int by) {
    MiscManager::PlayButtonClickSound();
    selectedProfileIndex = math::Clamp<int>(selectedProfileIndex + by, 0,
                                            static_cast<int>(fieldingProfiles.size()) - 1);
    CheckButtons();
    fielderController->SelectFieldingProfile(selectedProfileIndex);
}

void FieldingProfileSelector::OnCloseButtonClicked() {
    MiscManager::PlayButtonClickSound();
    EnableFieldingMarkers(false);
    if (isManualSelection && fielderController)
        fielderController->SelectManualFieldingProfile(manualFieldingProfile);
    ShowMiniMap(false);
    fieldingProfileCamera->Enable(false);
    content->SetActive(false);
    isActive = false;
    fpsEvent.Raise(FPSEvent::Closed);
}

void FieldingProfileSelector::FielderChangedPosition(Ref<Node> location, bool isInfield) {
    FieldingProfile& field = *manualFieldingProfile;
    auto& to = isInfield ? field.inFieldLocations : field.outFieldLocations;
    // Repeated reports for the same side add no duplicate. A location that does change sides
    // leaves the other list before it joins this one.
    if (Holds(to, location)) return;
    std::erase(isInfield ? field.outFieldLocations : field.inFieldLocations, location);
    to.push_back(location);
}

void FieldingProfileSelector::FielderBeingDragged() {
    fieldingProfileCamera->FielderBeingDragged();
}

void FieldingProfileSelector::FielderBeingReleased() {
    fieldingProfileCamera->FielderBeingReleased();
}

const FieldingProfile& FieldingProfileSelector::SelectedProfile() const {
    // The user's own field needs no profile list; for the others, at() throws when the index lies
    // outside it.
    return IsManualSelection() ? *manualFieldingProfile
                               : *fieldingProfiles.at(selectedProfileIndex);
}

int FieldingProfileSelector::TotalInfielders() const {
    return SelectedProfile().InFieldCount();
}

int FieldingProfileSelector::TotalOutfielders() const {
    return SelectedProfile().OutFieldCount();
}

}  // namespace game
