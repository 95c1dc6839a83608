/*
 * Passes sign-in, achievements and scores on to the platform's games service. Awake activates the
 * service, and Start schedules the quiet SignIn. Both ways of signing in end in OnSignedIn, which
 * opens a screen that was waiting for it and then tells the listeners.
 */
#include "game/home/profile/games_service_manager.h"

#include "engine/core/log.h"
#include "platform/device/app_services.h"
#include "platform/services.h"

namespace game {

namespace {

using platform::GamesService;

GamesService& Service() {
    return *platform::Services::App().games;
}

}  // namespace

REGISTER(GamesServiceManager);

void GamesServiceManager::Awake() {
    Instance = this;
    // The flag is static, so a manager that wakes later does not activate the service again.
    if (!std::exchange(isServiceActivated, true)) Service().Activate();
}

std::string GamesServiceManager::GetUserID() const {
    return Service().UserId();
}

void GamesServiceManager::SignIn() {
    if (Service().IsSignedIn()) return;
    Service().SignIn(GamesService::Prompt::Never,
                     WhileAlive(this, [this](const GamesService::SignInResult& result) {
                         if (result.signedIn) OnSignedIn();
                     }));
}

void GamesServiceManager::SiginWithButton() {
    Service().SignIn(GamesService::Prompt::Allowed,
                     WhileAlive(this, [this](const GamesService::SignInResult& result) {
                         if (!result.signedIn)
                             return log::Info("Sign In Fail :: {}", result.status);
                         OnSignedIn();
                     }));
}

void GamesServiceManager::OnSignedIn() {
    log::Info("Sign In Success");
    if (isShowAchievement) {
        // Now that the player is signed in, this call clears the flag and opens the screen instead
        // of signing in again.
        ShowAchievement();
    } else if (isShowLeaderboard) {
        ShowLeaderboard();
    }
    OnConnectedEvent.Raise();
    Service().PlacePopupsAtTop();
}

void GamesServiceManager::SignOut() {
    // Without a signed-in player there is nothing to end, and the listeners hear nothing.
    if (!Service().IsSignedIn()) return;
    Service().SignOut();
    OnDisConnectedEvent.Raise();
}

void GamesServiceManager::ShowAchievement() {
    // The flag is both the branch and the memory: signed out, it is set and the sign-in starts,
    // and OnSignedIn then calls this again.
    isShowAchievement = !Service().IsSignedIn();
    isShowAchievement ? SiginWithButton() : Service().ShowAchievements();
}

void GamesServiceManager::ShowLeaderboard() {
    isShowLeaderboard = !Service().IsSignedIn();
    isShowLeaderboard ? SiginWithButton() : Service().ShowLeaderboards();
}

void GamesServiceManager::SubmitAchievement(const std::string& id, float progress) {
    // Progress above 100 is cut: 130 is reported as 100, while 40 stays 40.
    if (Service().IsSignedIn()) Service().ReportProgress(id, std::min(progress, 100.0f));
}

void GamesServiceManager::SubmitLeaderboard(const std::string& id, std::int64_t score) {
    if (Service().IsSignedIn()) Service().ReportScore(id, score);
}

}  // namespace game
