#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class UiAnimator;

/// The one popup for every error, notice and question. There is no queue: a new one replaces what
/// is showing. It lasts as long as the canvas that it lies on.
class GenericPopup : public Behaviour, public ui::PressHandler {
public:
    /// An empty text hides its label or button.
    struct GenericPopupDetails {
        std::string Header;
        std::string Content;
        std::string YesButtonString;
        std::string NoButtonString;
        std::function<void()> YesButtonCallback;

        /// Also of the close button.
        std::function<void()> NoButtonCallback;
        bool ShowCloseButton = false;
    };

    /// The parts of one look.
    struct GenericPopupReference {
        Ref<Node> popup;
        Ref<ui::Button> okButton, noButton, closeButton;
        Ref<ui::Label> headerText, contentText, okButtonText, noButtonText;
        Ref<UiAnimator> anim;

        REFLECT(GenericPopupReference, popup, okButton, noButton, closeButton, headerText,
                contentText, okButtonText, noButtonText, anim);
    };

    static inline Ref<GenericPopup> instance;

    /// What every button that would offer a video says: this game has none.
    static constexpr auto kNoVideos = "There are no videos to watch in this game.";
    /// The notice of such a button, with an OK; logged where no popup is in the scene.
    static void TellNoVideos();

    /// With `istextClick`, the content's links to the terms and the privacy policy open them.
    void ShowPopup(const GenericPopupDetails& popupDetails, bool istextClick = false);
    /// Shows `notice` over the popup that is showing, and that one again once the notice is
    /// answered: a link's notice must not take away the question that the link was in.
    void ShowOver(GenericPopupDetails notice);
    void HidePopup();
    bool IsPopupActive() const;

    /// As if the button had been pressed.
    void YesButtonClicked();
    void NoButtonClicked();

    void EnableButtonInteractions(bool value);

private:
    enum class Answer { Yes, No };

    void Awake() override;
    /// The back key that no screen has answered answers the popup on top of it all.
    void LateUpdate() override;
    /// What the back key presses: the ✕, else NO, else the OK of a notice. Never a lone answer
    /// of another kind, such as the terms' ACCEPT, which the player must choose himself.
    Ref<ui::Button> WayBack() const;
    void OnPointerClick(const ui::Pointer& pointer) override;
    void Offer(const Ref<ui::Button>& button, bool visible, Answer answer,
               const std::function<void()>& callback);
    void OnAnswer(Answer answer, const std::function<void()>& callback);

    Ref<Node> baseObject;
    GenericPopupReference normalPopupReference, worldCupPopupReference;
    GenericPopupReference _currentSelectedReference;
    bool istextClickable = false;
    /// What is showing, until it is hidden.
    std::optional<GenericPopupDetails> shown;

    /// Counts the popups shown, so that the end of one cannot hide the next.
    int showing = 0;

    REFLECT(GenericPopup, baseObject, normalPopupReference, worldCupPopupReference, HidePopup);
};

}  // namespace game
