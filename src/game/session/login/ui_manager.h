#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/net/api_response.h"

namespace game {

struct APIResponse;

enum class AuthMethod { Register = 1, Login = 2 };

/// Runs the sign-in scene. After the content check comes a chain of requests, each started by the
/// answer to the last: sign-in, user, configuration, server time and home pictures. Then follow the
/// terms and the home scene, or the room of a pending link. A step that fails ends at the login
/// panel.
class UIManager : public Behaviour {
public:
    static inline Ref<UIManager> Instance;

    AuthMethod GetAuthMethod() const { return _authMethod; }

    /// Starts the chain, with the saved sign-in if there is one.
    void CheckAndOpenLoginPanel();
    void LoginAsGuest();
    void LoginAsRandomGuest();
    /// Takes the answer to any sign-in, and goes on with the chain.
    void LoginCallback(const APIResponse& response);

    void ShowLoginPanel();
    void ShowLoginPopup(AuthMethod authMethod);
    void ShowPanel(Ref<Node> panel);
    void GoBack();
    void CloseLoginScreen();
    void CloseLoginPopup();
    void CloseAllScreen();

    void OnClick_Accept();
    void OnClick_OpenTandC();
    void OnClick_OpenPP();
    void OnClick_MarketPlace();

private:
    void Awake() override;
    void FindUserByIdCallback(const APIResponse& response);
    void GetConfigDataCallback(const APIResponse& response);
    void GetServerTimeCallback(const APIResponse& response);
    void GetHomeScreenDynamicImageCallback(const APIResponse& response);
    void OnHomeScreenImagesReady();
    void OnGetHomeScreenDynamicImageApiFailed();
    void LoadHomeScene();
    void LoadHomeSceneComplete();
    /// Back to the login panel, with the server's reason if it gave one.
    void GiveUp(std::string reason = {});

    Ref<Node> _bgPanel, _loginPanel, _loginPopup, panel_DLCCheck;

    Ref<Node> _currentPanel, _previousPanel;
    AuthMethod _authMethod = AuthMethod::Login;
    /// A time-out of the pictures' request is reported twice; only the first report counts.
    bool awaitingHomeImages = false;

    REFLECT(UIManager, _bgPanel, _loginPanel, _loginPopup, panel_DLCCheck, LoginAsRandomGuest,
            GoBack, OnClick_OpenTandC, OnClick_OpenPP, OnClick_MarketPlace);
};

}  // namespace game
