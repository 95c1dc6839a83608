/*
 * Fills, shows and answers one shared popup. ShowPopup picks one of two sets of parts, writes the
 * texts and hands the buttons to Offer, whose handlers end in OnAnswer. OnAnswer runs the caller's
 * callback and then hides the popup, unless that callback has shown another. The counter `showing`
 * tells one popup from the next, both there and when the closing animation ends, while `shown`
 * holds the details until HidePopup clears them.
 */
#include "game/home/popups/generic_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/objects.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/home/motion/ui_animator.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

void ShowText(const Ref<ui::Label>& label, const std::string& text) {
    label->SetActive(!text.empty());
    label->SetText(text);
}

}  // namespace

REGISTER(GenericPopup);

void GenericPopup::Awake() {
    // A second popup destroys its own node, so the first stays the shared instance.
    if (instance) return Destroy(node);
    instance = this;
}

void GenericPopup::LateUpdate() {
    // `shown` is cleared as soon as hiding begins, so the back key does nothing during the closing
    // animation.
    if (!shown || !IsPopupActive() || !ui::BackKey::IsUnanswered()) return;
    const Ref<ui::Button> back = WayBack();
    if (!back) return;
    input::TakeKey(ui::BackKey::kKey);
    back->Click();
}

Ref<ui::Button> GenericPopup::WayBack() const {
    const GenericPopupReference& look = _currentSelectedReference;
    if (shown->ShowCloseButton) return look.closeButton;
    if (!shown->NoButtonString.empty()) return look.noButton;
    // Letter case does not matter, so "Ok" counts too. With any other lone text the result is
    // empty, and LateUpdate leaves the key untaken.
    if (text::EqualsIgnoringCase(shown->YesButtonString, "OK")) return look.okButton;
    return {};
}

void GenericPopup::TellNoVideos() {
    if (!instance) return log::Info("{}", kNoVideos);
    instance->ShowPopup({.Header = "NO VIDEOS", .Content = kNoVideos, .YesButtonString = "OK"});
}

void GenericPopup::ShowPopup(const GenericPopupDetails& popupDetails, bool istextClick) {
    ++showing;
    istextClickable = istextClick;
    shown = popupDetails;
    GenericPopupReference& look = _currentSelectedReference;
    // The look used last is switched off, since this popup may use the other one. On the first
    // call there is none yet.
    if (look.popup) look.popup->SetActive(false);
    // Before sign-in there is no session, and so no world cup to dress the popup for.
    const Ref<DataBankManager> session = DataBankManager::Instance();
    const bool worldCup = session && session->GetCurrentGameMode() == GameMode::WorldCup;
    look = worldCup ? worldCupPopupReference : normalPopupReference;

    ShowText(look.headerText, popupDetails.Header);
    ShowText(look.contentText, popupDetails.Content);
    ShowText(look.okButtonText, popupDetails.YesButtonString);
    ShowText(look.noButtonText, popupDetails.NoButtonString);
    Offer(look.okButton, !popupDetails.YesButtonString.empty(), Answer::Yes,
          popupDetails.YesButtonCallback);
    Offer(look.noButton, !popupDetails.NoButtonString.empty(), Answer::No,
          popupDetails.NoButtonCallback);
    Offer(look.closeButton, popupDetails.ShowCloseButton, Answer::No,
          popupDetails.NoButtonCallback);

    // OnAnswer and HidePopup leave the buttons off, so each showing has to turn them on again.
    EnableButtonInteractions(true);
    look.anim->PlayEnableAnimation();
    look.popup->SetActive(true);
    baseObject->SetActive(true);
}

void GenericPopup::ShowOver(GenericPopupDetails notice) {
    if (!shown) return ShowPopup(notice);
    // Copies what is showing, because the ShowPopup below overwrites `shown`. Showing the old
    // popup again raises the counter: a question numbered 5 and its notice 6 bring the question
    // back as 7, so OnAnswer, which remembers 6, does not hide it.
    const auto giveBack = [this, under = *shown,
                           textClick = istextClickable](const std::function<void()>& answer) {
        return WhileAlive(this, [this, under, textClick, answer] {
            if (answer) answer();
            ShowPopup(under, textClick);
        });
    };
    notice.YesButtonCallback = giveBack(notice.YesButtonCallback);
    notice.NoButtonCallback = giveBack(notice.NoButtonCallback);
    ShowPopup(notice);
}

void GenericPopup::Offer(const Ref<ui::Button>& button, bool visible, Answer answer,
                         const std::function<void()>& callback) {
    button->SetActive(visible);
    // The handlers of earlier popups go first, or one press would answer for them as well.
    button->onClick.RemoveAll();
    button->onClick.Add(this, [=, this] { OnAnswer(answer, callback); });
}

void GenericPopup::OnAnswer(Answer answer, const std::function<void()>& callback) {
    // The buttons go off before the callback runs, so that a second press cannot answer twice.
    EnableButtonInteractions(false);
    answer == Answer::Yes ? ORVA_SoundManager::Play_ButtonClick()
                          : ORVA_SoundManager::Play_PopupClose();
    const int answered = showing;
    if (callback) errors::Guard("popup button", callback);
    // The callback may have destroyed this popup or shown the next one; in either case there is
    // nothing left to hide here.
    if (IsAlive() && showing == answered) HidePopup();
}

void GenericPopup::HidePopup() {
    shown.reset();
    if (!_currentSelectedReference.anim) return;
    EnableButtonInteractions(false);
    _currentSelectedReference.anim->PlayDisableAnimation(WhileAlive(this, [this, hidden = showing] {
        // If popup 3 is closing when popup 4 is shown, `hidden` is 3 and `showing` is 4, so the
        // base object stays active.
        if (showing == hidden) baseObject->SetActive(false);
    }));
}

bool GenericPopup::IsPopupActive() const {
    return baseObject->ActiveInHierarchy();
}

void GenericPopup::YesButtonClicked() {
    const Ref<ui::Button> button = _currentSelectedReference.okButton;
    // Once a popup is answered its buttons are off, so a call during the closing does nothing.
    if (button && button->Interactable()) button->onClick.Raise();
}

void GenericPopup::NoButtonClicked() {
    const Ref<ui::Button> button = _currentSelectedReference.noButton;
    if (button && button->Interactable()) button->onClick.Raise();
}

void GenericPopup::EnableButtonInteractions(bool value) {
    const GenericPopupReference& look = _currentSelectedReference;
    for (const Ref<ui::Button>& button : {look.okButton, look.noButton, look.closeButton}) {
        if (button) button->SetInteractable(value);
    }
}

void GenericPopup::OnPointerClick(const ui::Pointer& pointer) {
    if (!istextClickable) return;
    const auto link = _currentSelectedReference.contentText->LinkAt(pointer.position);
    if (!link) return;
    // A link with an id other than the two below is logged and opens nothing.
    log::Info("Clicked on link with ID: {}", *link);
    if (link == "Terms of Use") DataBankManager::Instance()->Open_TC();
    if (link == "Privacy Policy") DataBankManager::Instance()->Open_PrivacyPolicy();
}

}  // namespace game
