#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Rect;
}  // namespace engine::ui

namespace game {

class FielderController;
class FieldingProfile;
class FieldingProfileCamera;

/// The radar on which a user who bowls steps through the fields that the over allows, or keeps a
/// field of his own.
class FieldingProfileSelector : public Behaviour {
public:
    enum class FPSEvent { Opened, Closed };
    using FPS_EVENT_CALLBACK = std::function<void(FPSEvent)>;

    void Initialize(std::vector<Ref<FieldingProfile>> profiles, int selectedIndex);
    void SetMinMaxOutFields(int min, int max);
    void InningsReset() { isManualSelection = false; }
    void RegisterFPSEventCallback(FPS_EVENT_CALLBACK callback) {
        fpsEvent.Add(std::move(callback));
    }

    /// Opens the radar if the point is on its button.
    bool CheckFieldingProfileSelectorClicked(Vec2 pointerPosition);
    /// Opens the radar, as its button does; for keys and the gamepad.
    void Open();
    void OnCloseButtonClicked();
    void LeftButtonClicked() { Step(-1); }
    void RightButtonClicked() { Step(1); }
    void OnSelectionToggle(bool isManual);

    /// A location of the user's own field has been dragged across the ring.
    void FielderChangedPosition(Ref<Node> location, bool isInfield);
    void FielderBeingDragged();
    void FielderBeingReleased();

    bool IsManualSelection() const { return isManualSelection || !fielderController; }
    bool IsActive() const { return isActive; }
    /// The out-fielders that the user's own field may have this over.
    int MinOutFields() const { return minOutField; }
    int MaxOutFields() const { return maxOutField; }
    int MinOutField() const { return minOutField; }
    int MaxOutField() const { return maxOutField; }
    int TotalInfielders() const;
    int TotalOutfielders() const;

private:
    void Step(int by);
    void EnableFieldingMarkers(bool enable);
    void CheckButtons();
    void SetUpMode();
    void ShowMiniMap(bool show);
    const FieldingProfile& SelectedProfile() const;

    Ref<ui::Rect> openSelectorButton;
    Ref<ui::Button> leftButton, rightButton;
    Ref<Node> content;
    /// Of the fielders' dots.
    int minimapLayer = 0;
    Ref<FieldingProfile> manualFieldingProfile;
    /// Unset in net practice, which has only the user's own field: then the radar shows that
    /// field's markers and nothing else.
    OptionalRef<FielderController> fielderController;
    OptionalRef<Node> fielderMarkers;
    Ref<FieldingProfileCamera> fieldingProfileCamera;

    std::vector<Ref<FieldingProfile>> fieldingProfiles;
    int selectedProfileIndex = 0, minOutField = 0, maxOutField = 0;
    bool isManualSelection = false, isActive = false;
    Event<FPSEvent> fpsEvent;

    REFLECT(FieldingProfileSelector, openSelectorButton, leftButton, rightButton, content,
            minimapLayer, manualFieldingProfile, fielderController, fielderMarkers,
            fieldingProfileCamera, Open, OnCloseButtonClicked, LeftButtonClicked,
            RightButtonClicked, OnSelectionToggle);
};

}  // namespace game
