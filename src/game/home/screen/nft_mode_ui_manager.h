/*
 * Declares the button handlers and startup of the home screen's tradeable mode, along with the
 * optional panels and link they use. Handlers are listed in REFLECT by name, so renaming one means
 * changing that list too.
 */
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

// An opaque declaration is enough to pass the event by value, which keeps the analytics header out
// of this one.
enum class AnalyticsEvent;

/// Clears the session for the home screen, and serves its 1-vs-1 and web buttons.
class NFTMode_UiManager : public Behaviour {
public:
    void OnClick_Card(bool isActive);
    void OnClick_profile(bool isActive);
    void OnClick_Setting(bool isActive);
    void play_Sound_PopupClose();
    void OnClick_Rental();
    void OnClick_OwnStadium();
    void OnClick_MarketPlace();
    void OnClick_Discord();
    void Onclick_PreBookButton();
    void OnClick_OneVsOne();
    void OnClick_IsInterested();

private:
    void Awake() override;
    static Routine OpenTeam();
    // Static because it works on the panel it is given; `opening` counts only when isActive is
    // true.
    static void Toggle(const Ref<Node>& panel, bool isActive, AnalyticsEvent opening);
    bool CheckTeam(bool showCloseButton);

    OptionalRef<Node> panel_Profile, panel_Setting;
    /// Empty for the marketplace's own pre-booking page.
    std::string dynamicUrl;

    REFLECT(NFTMode_UiManager, panel_Profile, panel_Setting, dynamicUrl, OnClick_Card,
            OnClick_profile, OnClick_Setting, play_Sound_PopupClose, OnClick_Rental,
            OnClick_OwnStadium, OnClick_MarketPlace, OnClick_Discord, Onclick_PreBookButton,
            OnClick_OneVsOne, OnClick_IsInterested);
};

}  // namespace game
