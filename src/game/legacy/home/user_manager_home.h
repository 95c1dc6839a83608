#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

/// Who plays the single-player game of old: a guest, or the name stored at sign-in.
class UserManagerHome : public Behaviour {
public:
    bool IsGuestUser() const { return isGuestUser; }
    void LoadLoginScreen();
    void LogoutCurrentUser();
    static bool IsInternetAvailable() { return false; }
    /// The waiting overlay is up; it goes by itself.
    bool IsLoading() const;
    void PushCurUserDataToServer(bool /*clearAllData*/, bool /*goToLogin*/) {}
    /// The first run's unlocks: the free stadium only.
    static void ResetAllPrefs();

private:
    void Awake() override;
    void Start() override;

    Ref<ui::Label> txtUserName;
    Ref<Node> PanelLoading;
    Ref<Node> sfxObj;
    std::string username;
    bool isGuestUser = false;

    REFLECT(UserManagerHome, txtUserName, PanelLoading, LoadLoginScreen, LogoutCurrentUser);
};

}  // namespace game
