#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/records/economy_replies.h"

namespace engine::ui {
class Label;
class RawImage;
}  // namespace engine::ui

namespace game {

/// The server's banners, one after another. Each shows until it is closed, and then never again.
class DownloadedPopup : public Behaviour {
public:
    /// The name of a banner's picture in the image folder, whatever its id holds.
    static std::string LocalName(std::string_view bannerId);

    bool IsPopupShown() const;
    void Initialize(std::vector<PopupDetails> popups);
    void ShowPopup();
    void DoneClicked();
    void CloseClicked();

private:
    Routine FetchAndShow();

    Ref<Node> bg, doneButton;
    Ref<ui::RawImage> popupRawImage;
    Ref<ui::Label> doneButtonText;
    std::vector<PopupDetails> _popups;
    /// A copy, as a later answer may bring another list.
    PopupDetails shown;
    RoutineHandle fetching;

    REFLECT(DownloadedPopup, bg, doneButton, popupRawImage, doneButtonText, ShowPopup, DoneClicked,
            CloseClicked);
};

}  // namespace game
