/*
 * Runs the linking of an account as a chain of server calls, using a `LoginPopup` for input and
 * errors. The address is checked first, and one that is not found is registered through the
 * popup's own callback. Logging in with the code then stores the sign-in, fetches the user record,
 * stores that too and raises `onLinked`; a failed step shows its reason and ends the chain.
 */
#include "game/session/login/link_account_popup.h"

#include <string>

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "game/session/facade/operations.h"
#include "game/session/facade/server_manager.h"
#include "game/session/login/login_popup.h"
#include "game/session/records/sign_in_replies.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr float kErrorSeconds = 2.5f;

}  // namespace

REGISTER(LinkAccountPopup);

void LinkAccountPopup::OnEnable() {
    // The order matters: this reset disables the register button, the next call enables it again
    // and sets the title to "REGISTER", and only then can the title be replaced.
    _loginPopup->GuestUserConnectUiReset();
    _loginPopup->ShowRegisterInitialElements();
    _titleText->SetText("Link Account");
}

void LinkAccountPopup::OnRegisterButtonClicked() {
    ServerManager::Instance->CanUserLinkEmail(
        _loginPopup->Email(), WhileAlive(this, &LinkAccountPopup::CanUserLinkCallback));
}

void LinkAccountPopup::CanUserLinkCallback(const APIResponse& response) {
    // The verdict is told by the wording of the message alone, so it is lowered first to match in
    // any case.
    const std::string verdict = text::Lower(response.Message());
    if (text::Contains(verdict, "not found")) {
        // The answer belongs to the popup, so it is bound to the popup's lifetime and not to this
        // object's.
        ServerManager::Instance->SpecialRegister(
            _loginPopup->Email(), WhileAlive(_loginPopup.Get(), &LoginPopup::RegisterCallback));
    } else if (text::Contains(verdict, "exist")) {
        _loginPopup->ShowError(response.Message(), kErrorSeconds);
    } else {
        _loginPopup->ShowError(response.Reason(), kErrorSeconds);
    }
}

void LinkAccountPopup::LoginUsingEmailAndOTP() {
    ServerManager::Instance->LoginUsingEmailAndOTP(
        _loginPopup->Email(), _loginPopup->Code(),
        WhileAlive(this, &LinkAccountPopup::LoginCallback));
}

void LinkAccountPopup::LoginCallback(const APIResponse& response) {
    const auto signIn = operations::Read<LoginSuccess>(response);
    if (!signIn) return _loginPopup->ShowError(response.Reason(), kErrorSeconds);
    DataBankManager::Instance()->SetLoginUser(*signIn);
    ServerManager::Instance->FindUserById(
        *signIn, WhileAlive(this, &LinkAccountPopup::FindUserByIdCallback));
}

void LinkAccountPopup::FindUserByIdCallback(const APIResponse& response) {
    const auto found = operations::Read<FindUser>(response);
    if (!found) return _loginPopup->ShowError(response.Reason(), kErrorSeconds);
    // Stored before the signal, so that its listeners already find the new record.
    DataBankManager::Instance()->SetUserData(found->userdata);
    onLinked.Raise();
}

}  // namespace game
