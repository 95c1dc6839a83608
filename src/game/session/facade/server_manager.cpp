/*
 * Runs the overlay that all scenes share, the scene loads, and the request helpers that send a
 * call with the after-login form. One instance persists, and the routines started on it carry on
 * when the scene changes. The loading panel is guarded by a count of its showings and the busy
 * indicator by frame numbers, so that a late close or a finished scene load does not hide a newer
 * showing. The logged-out and server-down popups both end in `StartAfresh`, which clears the
 * overlay, loads a scene and only then resets the game speed and leaves the room.
 */
#include "game/session/facade/server_manager.h"

#include "engine/assets/asset.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/auth/account_blocked_popup.h"
#include "game/session/auth/no_internet_popup.h"
#include "game/session/auth/scene_loading_panel.h"
#include "game/session/auth/toast.h"
#include "game/session/auth/update_popup.h"
#include "game/session/facade/operations.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/custom_www_form.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/device.h"
#include "platform/rooms/room_client.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"

namespace game {

REGISTER(ServerManager);

// Only the instance that becomes the persistent one subscribes to scene loads; a duplicate would
// run the handler a second time for the same load.
void ServerManager::Awake() {
    platform::Services::GetDevice().KeepScreenAwake(true);
    if (BecomePersistentInstance(Instance, this))
        scenes::Loaded().Add(this, &ServerManager::OnSceneLoaded);
}

// An additive load leaves the indicator alone. After a single load, an indicator asked for in
// frame 500 survives if this runs in frame 500, and is hidden if it runs in frame 501.
void ServerManager::OnSceneLoaded(const std::string& /*sceneName*/, scenes::Mode mode) {
    // Whoever would have hidden the indicator is gone, unless the new scene showed it as it woke.
    if (mode == scenes::Mode::Single && busyFrame != Time::Frame()) ShowStumpLoadingPanel(false);
}

bool ServerManager::IsInternetAvailable() {
    return platform::Services::GetDevice().IsNetworkReachable();
}

bool ServerManager::Check_IsInternetAvailable() {
    if (IsInternetAvailable()) return true;
    ShowNoInternetPopup();
    return false;
}

void ServerManager::ShowNoInternetPopup() {
    ORVA_SoundManager::Play_Foul();
    _noInternetPopup->ShowPopup();
}

namespace {

/// Real seconds in which a closing loading panel's bar runs to its end.
constexpr float kLoadingFinishSeconds = 0.35f;
/// Times the panel was shown, so that a close meant for an earlier showing leaves it be; and
/// whether its bar is running to its end to close.
int loadingShown = 0;
bool loadingFinishing = false;

}  // namespace

// Raising the count disarms a delayed close that is still waiting. If that close noted 1 and this
// showing makes it 2, the numbers differ when it wakes and the panel stays.
void ServerManager::ShowSceneLoadingPanel() {
    ++loadingShown;
    // A panel still filling for a loading that has ended is taken up by this one.
    if (loadingFinishing && _dataLoadingPanel->node->ActiveSelf()) _dataLoadingPanel->Initiate();
    loadingFinishing = false;
    _dataLoadingPanel->SetActive(true);
}

void ServerManager::CloseSceneLoadingPanelSimulation() {
    // Hidden at once, the bar would vanish part way, as if the loading had been cut short.
    loadingFinishing = true;
    _dataLoadingPanel->FinishWithin(kLoadingFinishSeconds);
    StartTask(CloseSceneLoadingPanelAfter(_dataLoadingPanel->FillTime()));
}

// Waits out `seconds`, then until the bar is full or the deadline passes, so a bar that never
// reports completion cannot hold the panel open. With a fill time of 2, the close comes after 2
// seconds at the earliest and is due by 2.35. Real time keeps this independent of the game's time
// scale.
Routine ServerManager::CloseSceneLoadingPanelAfter(float seconds) {
    const int loading = loadingShown;
    const double until = Time::RealNow() + kLoadingFinishSeconds + seconds;
    co_await RealSeconds(seconds);
    co_await Until(
        [&] { return _dataLoadingPanel->IsLoadingCompleted() || Time::RealNow() >= until; });
    if (loading == loadingShown) CloseSceneLoadingPanel();
}

// Closes at once. Clearing the flag keeps the next showing from treating the panel as one that is
// still filling.
void ServerManager::CloseSceneLoadingPanel() {
    loadingFinishing = false;
    _dataLoadingPanel->SetActive(false);
}

void ServerManager::ShowStumpLoadingPanel(bool value) {
    const bool worldCup = DataBankManager::Instance()->GetCurrentGameMode() == GameMode::WorldCup;
    // Read before the panels are switched below, since it tells a new wait from a repeated
    // request. Shown in frame 100 and asked for again in frame 140, `busyFrame` becomes 140 but
    // `busySinceFrame` stays 100, so `StopWaiting` also covers the requests sent in between.
    const bool shown = stumpLoadingPanel->ActiveSelf() || circleLoadingPanel->ActiveSelf();
    if (value) busyFrame = Time::Frame();
    if (value && !shown) busySinceFrame = busyFrame;
    stumpLoadingPanel->SetActive(value && !worldCup);
    circleLoadingPanel->SetActive(value && worldCup);
}

// Hiding the indicator changes neither frame number, so `busySinceFrame` still marks the start of
// this wait when it is passed on.
void ServerManager::StopWaiting() {
    log::Info("The player stopped waiting for the server");
    ShowStumpLoadingPanel(false);
    APIRequestHandler::GiveUpSince(busySinceFrame);
}

void ServerManager::ShowPrizePoolPopup() {
    _PrizePoolPopup->SetActive(true);
}

void ServerManager::HidePrizePoolPopup() {
    _PrizePoolPopup->SetActive(false);
}

void ServerManager::ForgetUser() {
    AuthPlayerPrefbs::ClearPlayerAuth();
    APIRequestHandler::ClearAuthHeader();
    platform::RoomClient::Instance().SetBearerToken("");
    platform::DataFiles::Remove(kWorldCupProgressFile);
}

// The user is forgotten before the popup shows, not when its button is pressed, so the sign-in is
// gone even if the popup is never answered.
void ServerManager::ShowLoggedOutPopup() {
    ForgetUser();
    GenericPopup::instance->ShowPopup({
        .Header = "Logged out",
        .Content = "You've Been Logged Out.Please log back in.",
        .YesButtonString = "OK",
        .YesButtonCallback = WhileAlive(this, &ServerManager::CloseLoggedOutPopup),
    });
    CloseSceneLoadingPanel();
}

void ServerManager::CloseLoggedOutPopup() {
    StartAfresh(scene_names::kAuthentication);
}

void ServerManager::ShowServerDownPopup() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::show_server_down_popup);
    OnServerDown.Raise();
    GenericPopup::instance->ShowPopup({
        .Header = "Connection Error",
        .Content = "The game has encountered a connection error. Please try again.",
        .YesButtonString = "OK",
        .YesButtonCallback = WhileAlive(this, &ServerManager::OnServerDownCloseButtonClick),
    });
}

// A failure on the authentication scene loads that scene again; from any other scene the way leads
// home.
void ServerManager::OnServerDownCloseButtonClick() {
    using namespace scene_names;
    StartAfresh(scenes::Current() == kAuthentication ? kAuthentication : kHome);
}

void ServerManager::ShowToast(const std::string& message) {
    _toast->Show(message);
}

void ServerManager::ShowAccountBlockedPopup(const std::string& message) {
    _accountBlockedPopup->Show(message);
}

void ServerManager::CheckVersion(const VersionControl& versionControl,
                                 std::function<void()> successFunction) {
    _updatePopup->CheckVersion(versionControl, std::move(successFunction));
}

// Unlike `operations::Read`, this does not look at the reply's error flag: the payload alone
// decides. An empty or unreadable one gives none.
std::optional<VersionControl> ServerManager::DeserializeVersionControl(const APIResponse& reply) {
    return operations::ReadJson<VersionControl>(Convert::TrimQuotes(reply.ResponseData));
}

// Takes the name by value because the routine runs on after its caller has returned, when a
// reference could dangle.
Routine ServerManager::LoadSceneAsync(std::string sceneName, bool showLoadingScreen,
                                      scenes::Mode loadSceneMode) {
    const auto loading = scenes::LoadAsync(sceneName, loadSceneMode);
    while (!loading->done) co_await NextFrame();
    // Comes after the wait, so assets are released only once the load is done.
    if (showLoadingScreen) assets::ReleaseUnused();
}

void ServerManager::LoadSceneAsyncCaller(std::string sceneName, bool showLoadingScreen,
                                         scenes::Mode loadSceneMode) {
    StartRoutine(LoadSceneAsync(std::move(sceneName), showLoadingScreen, loadSceneMode));
}

void ServerManager::StartAfresh(std::string sceneName) {
    // Both outlive the scene, and the request that showed them will never hide them.
    CloseSceneLoadingPanel();
    ShowStumpLoadingPanel(false);
    StartRoutine(LoadAfresh(std::move(sceneName)));
}

// Waits for the whole load before it touches the speed or the room, so neither changes while the
// load is still under way.
Routine ServerManager::LoadAfresh(std::string sceneName) {
    co_await LoadSceneAsync(std::move(sceneName));
    // Only now: a match that was still there could pause again, or report a lost connection.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    platform::RoomClient& rooms = platform::RoomClient::Instance();
    if (rooms.IsConnected()) rooms.Disconnect();
}

// Returns before the answer is in; the result arrives only through `callback`. The arguments are
// moved into the routine, which must own them while it waits.
void ServerManager::Get(std::string url, ReplyCallback callback, RequestFlags flags) {
    StartRoutine(
        APIRequestHandler::Get(std::move(url), AfterAuthWWWForm(), std::move(callback), flags));
}

void ServerManager::Post(std::string url, json::Object fields, ReplyCallback callback,
                         RequestFlags flags) {
    StartRoutine(APIRequestHandler::Post(std::move(url), AfterAuthWWWForm(std::move(fields)),
                                         std::move(callback), flags));
}

void ServerManager::Put(std::string url, json::Object fields, ReplyCallback callback,
                        RequestFlags flags) {
    StartRoutine(APIRequestHandler::Put(std::move(url), AfterAuthWWWForm(std::move(fields)),
                                        std::move(callback), flags));
}

}  // namespace game
