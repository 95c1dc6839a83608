#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Connects the player to the device's games service, if it has one. The game's own account and
/// leaderboards do not depend on it.
class GamesServiceManager : public Behaviour {
public:
    /// The one that woke last.
    static inline Ref<GamesServiceManager> Instance;
    static inline Event<> OnConnectedEvent, OnDisConnectedEvent;

    std::string GetUserID() const;
    void SiginWithButton();
    void SignOut();
    // These sign in first if need be.
    void ShowAchievement();
    void ShowLeaderboard();
    // These are dropped while nobody is signed in.
    void SubmitAchievement(const std::string& id, float progress);
    void SubmitLeaderboard(const std::string& id, std::int64_t score);

private:
    void Awake() override;
    void Start() override { Invoke("SignIn", 1); }
    /// Without a prompt, and without a word if it fails.
    void SignIn();
    void OnSignedIn();

    static inline bool isServiceActivated = false;
    /// That screen follows the sign-in.
    bool isShowAchievement = false, isShowLeaderboard = false;

    REFLECT(GamesServiceManager, SignIn, SiginWithButton, SignOut, ShowAchievement,
            ShowLeaderboard);
};

}  // namespace game
