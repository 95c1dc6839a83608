#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// A phone's service of achievements and leaderboards. This class is the desktop's, where nobody
/// can sign in; a port derives its own and puts it into AppServices.
class GamesService {
public:
    enum class Prompt { Never, Allowed };
    struct SignInResult {
        bool signedIn = false;
        std::string status;
    };

    virtual ~GamesService() = default;

    /// Comes once, before all else.
    virtual void Activate() {}
    virtual void SignIn(Prompt, std::function<void(const SignInResult&)> done) {
        done({.status = "Unavailable"});
    }
    virtual bool IsSignedIn() const { return false; }

    // Only while signed in.
    virtual std::string UserId() const { return {}; }
    virtual void SignOut() {}
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboards() {}
    virtual void ReportProgress(std::string_view /*achievement*/, float /*percent*/) {}
    virtual void ReportScore(std::string_view /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void PlacePopupsAtTop() {}
};

}  // namespace platform
