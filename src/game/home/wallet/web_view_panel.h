#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

struct APIResponse;

/// Opens the page on which the wallet is topped up. The page shows in the system's browser, and
/// this panel waits for the player to come back.
class WebViewPanel : public Behaviour {
public:
    /// It lies on the shared overlay, so there is one in every scene after the sign-in.
    static inline Ref<WebViewPanel> _instance;
    /// The balance may have changed.
    static inline Event<> OnWebViewPanelClosedCallback;

    void ShowPanel();
    void HidePanel();
    void OnRechargeUrl(const APIResponse& reply);

private:
    void Awake() override;

    Ref<Node> Parent;
    bool _canShow = true;

    REFLECT(WebViewPanel, Parent, ShowPanel, HidePanel);
};

}  // namespace game
