/*
 * Sends the account requests: guest and email login, registration, codes, user record, profile
 * updates, location and logout. Signing in takes two steps: a login call posts through
 * PostBeforeLogin, then FindUserById installs the token from that login and asks for the user
 * record. RefreshUserData later fetches the same record and stores it in DataBankManager, which
 * the wallet and kit bag calls read. Logout runs the other way: it cuts the live connections,
 * tells the server, then forgets the user and goes back to the authentication scene.
 */
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/foundation/config/scene_names.h"
#include "game/session/facade/operations.h"
#include "game/session/net/custom_www_form.h"
#include "game/session/net/socket_handler.h"
#include "game/session/services/cloud_message_initializer.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/device.h"
#include "platform/rooms/room_client.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace game {

using namespace operations;

namespace {

constexpr std::string_view kNoEmail = "Email id required.";
constexpr std::string_view kNoCode = "OTP required.";

/// What a user record must hold to be the player's: without them it would read as a new player's.
constexpr std::string_view kUserNeeds[] = {
    "userdata._id",
    "userdata.nickName",
    "userdata.nonVrdWallet.coins",
    "userdata.nonVrdWallet.gems",
    "userdata.nonVrdStats.totalMatches",
};

// Takes two flags from kVital and leaves its others at their defaults, then adds the wallet mark
// and the list of needed fields. FindUserById and RefreshUserData share it, so both hold the
// record to the same needs.
constexpr RequestFlags kUserQuery{.affectGameFlow = kVital.affectGameFlow,
                                  .canShowNoInternetPopup = kVital.canShowNoInternetPopup,
                                  .fetchesWallet = true,
                                  .needs = kUserNeeds};

// Takes the fields by value and adds three device keys, replacing any of the same name. The token
// is read on each call, so a request carries the one held at that moment.
json::Object WithDevice(json::Object fields) {
    const platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    fields["device_id"] = device.uniqueIdentifier;
    fields["device_token"] = CloudMessageInitializer::Token();
    fields["device_type"] = device.platformName;
    return fields;
}

}  // namespace

// Wraps the fields in BeforeAuthWWWForm instead of going through Post, for calls that have to work
// before FindUserById has installed a token.
void ServerManager::PostBeforeLogin(std::string_view path, json::Object fields,
                                    ReplyCallback callback) {
    StartRoutine(APIRequestHandler::Post(APIs::Url(path), BeforeAuthWWWForm(std::move(fields)),
                                         std::move(callback), kVital));
}

// ForgetUser runs before the request is built, so the earlier user is gone even if this login then
// fails.
void ServerManager::LoginAsGuest(ReplyCallback callback) {
    ForgetUser();
    PostBeforeLogin("api/v1/guest/login", WithDevice({}), callback);
}

void ServerManager::LoginAsRandomGuest(ReplyCallback callback) {
    // Joins the real device id and a random number, so device "abc" may log in as
    // "abc_devtest_4821", apart from its normal guest account.
    const std::string id =
        fmt::format("{}_devtest_{}", platform::Services::GetDevice().facts.uniqueIdentifier,
                    Random().Range(0, 10000));
    // Stored before the request goes out, so the id is kept whether or not the login succeeds.
    platform::Prefs::SetString("random_guest_id", id);
    PostBeforeLogin("api/v1/guest/login", {{"device_id", id}}, callback);
}

// Without an email the call ends here and the callback is not run, so a caller must not wait for a
// reply in that case. The other email and code calls below that test with Missing behave the same
// way.
void ServerManager::NormalRegister(const std::string& email, ReplyCallback callback) {
    if (Missing(email, kNoEmail)) return;
    PostBeforeLogin("api/v1/user/normal/register", WithDevice({{"email", email}}), callback);
}

// Differs from NormalRegister in its path and in going through Post rather than PostBeforeLogin.
void ServerManager::SpecialRegister(const std::string& email, ReplyCallback callback) {
    if (Missing(email, kNoEmail)) return;
    Post(APIs::Url("api/v1/user/register"), WithDevice({{"email", email}}), callback, kVital);
}

void ServerManager::SendEmailOTP(const std::string& email, ReplyCallback callback) {
    if (Missing(email, kNoEmail)) return;
    // A code request must not carry the Authorization header of an earlier session. FindUserById
    // sets the header again after login.
    APIRequestHandler::ClearAuthHeader();
    // The device is the requester: the code is its own, which nobody else's tries can spend.
    PostBeforeLogin("api/v1/user/email_otp", WithDevice({{"email", email}}), callback);
}

// Unlike SendEmailOTP, this leaves the Authorization header in place and sends no device fields.
void ServerManager::SendGuestEmailOTP(const std::string& email, ReplyCallback callback) {
    if (Missing(email, kNoEmail)) return;
    Post(APIs::Url("api/v1/user/guestUserSendOtp"), {{"email", email}}, callback, kVital);
}

void ServerManager::GuestUserOtpValidation(const std::string& email, const std::string& otp,
                                           ReplyCallback callback) {
    // The email is tested first, so when both texts are missing just the email is reported.
    if (Missing(email, kNoEmail) || Missing(otp, kNoCode)) return;
    Post(APIs::Url("api/v1/user/guestUserSendOtpVerify"),
         WithDevice({{"email", email}, {"otp", otp}}), callback, kVital);
}

void ServerManager::LoginUsingEmailAndOTP(const std::string& email, const std::string& otp,
                                          ReplyCallback callback) {
    if (Missing(email, kNoEmail) || Missing(otp, kNoCode)) return;
    PostBeforeLogin("api/v1/user/login", WithDevice({{"email", email}, {"otp", otp}}), callback);
}

// The token has to be in place in the request header, the form password and the room client before
// the Get below, which is the first request of the new session. The raw reply goes to the caller
// and nothing is stored here, unlike in RefreshUserData.
void ServerManager::FindUserById(const LoginSuccess& loginSuccess, ReplyCallback callback) {
    APIRequestHandler::SetRequestHeader("Authorization", "Bearer " + loginSuccess.auth_token);
    CustomWWWForm::SetPassword(loginSuccess.auth_token);
    platform::RoomClient::Instance().SetBearerToken(loginSuccess.auth_token);
    Get(APIs::Url("api/v1/user/find"), callback, kUserQuery);
}

// Stores the record before raising the wallet event, so listeners that read DataBankManager see
// the new values. If no usable record comes back, the old one stays, no event is raised and the
// callback gets false.
void ServerManager::RefreshUserData(SuccessCallback callback) {
    const auto store = [callback](const std::optional<FindUser>& found) {
        if (found) {
            DataBankManager::Instance()->SetUserData(found->userdata);
            DataBankManager::OnNonVrdWalletUpdated.Raise();
        }
        Tell(callback, found.has_value());
    };
    Get(APIs::Url("api/v1/user/find"), Parsed<FindUser>(store), kUserQuery);
}

// Starts two separate requests that do not wait for each other, so the two wallet events may come
// in either order. GetUTCoins calls back only with a balance it could read, so a failure leaves
// the old Balance standing.
void ServerManager::RefreshWallet() {
    RefreshUserData();
    GetUTCoins([](const Balance& balance) {
        DataBankManager::Instance()->Balance = std::make_shared<Balance>(balance);
        DataBankManager::Instance()->OnBalanceUpdate.Raise(balance);
    });
}

void ServerManager::GetConfigData(ReplyCallback callback) {
    Get(APIs::Url("api/v1/getconfig"), callback, kVital);
}

void ServerManager::GetServerTime(ReplyCallback callback) {
    Get(APIs::Url("api/v1/user/servertime"), callback, kVital);
}

void ServerManager::GetHomeScreenDynamicImage(ReplyCallback callback,
                                              ReplyCallback handleFailureCallback) {
    // The image server has its own base address, so APIs::Url is not used. The path is appended as
    // is, which means imageApiUrl must end with a slash.
    StartRoutine(APIRequestHandler::Get(protocol::Settings::Current().imageApiUrl + "api/v1/home/",
                                        BeforeAuthWWWForm(), callback, kOrdinary,
                                        handleFailureCallback));
}

void ServerManager::Logout() {
    DataBankManager::Instance()->BattingAnimationsNFT_IDS.clear();
    // The server ends the lines of a token that logs out, and the game would show that as being
    // logged out by someone else.
    if (platform::RoomClient::Instance().IsConnected())
        platform::RoomClient::Instance().Disconnect();
    // Both live connections are closed before the logout request is sent, for the reason given
    // above.
    SocketHandler::DisconnectSocket();
    // The flag is ignored on purpose: the player leaves whether or not the server agreed.
    // Forgetting the user waits for this reply, so the logout request itself still goes out as
    // that user.
    const auto leave = WhileAlive(this, [this](bool /*serverAgreed*/) {
        ForgetUser();
        StartAfresh(scene_names::kAuthentication);
    });
    Get(APIs::Url("api/v1/user/logout"), Succeeded(leave), kVital);
}

void ServerManager::CanUserLinkEmail(const std::string& email, ReplyCallback callback) {
    Post(APIs::Url("api/v1/user/emailverification"), {{"email", email}}, callback, kVital);
}

void ServerManager::GetUserNameList(RecordCallback<SearchName> callback) {
    Get(APIs::Url("api/v1/user/currentUser"), Parsed(callback), kOrdinary);
}

void ServerManager::UpdateLocation(const std::string& latitude, const std::string& longitude) {
    if (latitude.empty() || longitude.empty()) return log::Info("No location details available");
    // Both texts must parse as numbers, but they are sent on as the original text: "12.5" passes
    // and travels unchanged, while "north" is logged and nothing is sent.
    if (!text::ToFloat(latitude) || !text::ToFloat(longitude)) {
        return log::Error("Not valid location value");
    }
    Post(APIs::Url("api/v1/user/geolocation/update"), {{"lat", latitude}, {"long", longitude}}, {},
         kOrdinary);
}

void ServerManager::GetOneVsOneIsInterested(ReplyCallback callback) {
    Get(APIs::Url("api/v1/user/interested"), callback, kVital);
}

// Sends just the fields it is given, so callers can update one part of the record without
// repeating the rest.
void ServerManager::UpdateDetails(json::Object fields, ReplyCallback callback) {
    Post(APIs::Url("api/v1/user/updateDetails"), std::move(fields), callback, kVital);
}

void ServerManager::UpdateProfileData(const std::string& nickName, const std::string& flagId,
                                      int selectedAvatarProfilePic, ReplyCallback callback) {
    // Posts to the same path as UpdateDetails but with kOrdinary flags instead of kVital, so it
    // cannot simply be folded into that method.
    if (Missing(nickName, "Nickname required") || Missing(flagId, "Flag id required")) return;
    Post(APIs::Url("api/v1/user/updateDetails"),
         {{"nickName", nickName},
          {"flagId", flagId},
          {"selectedAvatarProfilePic", std::to_string(selectedAvatarProfilePic)}},
         callback, kOrdinary);
}

void ServerManager::UpdateUserKitBagData(const UserKitBagData& userKitBagData,
                                         ReplyCallback callback) {
    UpdateDetails({{"kitBagData", json::Write(userKitBagData)}}, callback);
}

// Sends the cash that will remain, not the price: with 500 held and a price of 120 the field is
// 380. The balance in DataBankManager is not changed here.
void ServerManager::OpenKitBagSlotWithCash(int cash, const UserKitBagData& updatedUserKitBagData,
                                           ReplyCallback callback) {
    UpdateDetails({{"nonvrd_cash", DataBankManager::Instance()->Cash() - cash},
                   {"kitBagData", json::Write(updatedUserKitBagData)}},
                  callback);
}

// Both kits are marked together, and as the text "true" rather than a boolean.
void ServerManager::UpdateVRDWelcomKitOpen(ReplyCallback callback) {
    UpdateDetails({{"is_VRD_WelcomeKit_Opened", "true"}, {"is_NVRD_WelcomeKit_Opened", "true"}},
                  callback);
}

void ServerManager::UpdateStoreWatchVideoIndex(int c1, int c2, int c3, SuccessCallback callback) {
    UpdateDetails({{"current_WatchedVideo_For_StoreCard_1", c1},
                   {"current_WatchedVideo_For_StoreCard_2", c2},
                   {"current_WatchedVideo_For_StoreCard_3", c3}},
                  Succeeded(callback));
}

// The spelling of these keys is part of the request, so correcting it here would send different
// fields.
void ServerManager::UpdateStoreCashCardIndex(int i1, int i2, int i3, SuccessCallback callback) {
    UpdateDetails({{"curernt_Store_CashCard_Index_1", i1},
                   {"curernt_Store_CashCard_Index_2", i2},
                   {"curernt_Store_CashCard_Index_3", i3}},
                  Succeeded(callback));
}

}  // namespace game
