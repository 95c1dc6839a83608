#pragma once

#include "game/home/top_bar/account_bar.h"

namespace game {

class PopupManager;
struct Balance;

/// The top bar of the home scene, which stays over its sub-panels.
class TopPanel_UiController : public AccountBar {
public:
    static inline Ref<TopPanel_UiController> Instance;

    /// Asks the server for the token balance, unless the user is a guest.
    void Refresh_UTToken();
    void Refresh_UTToken(const Balance& balance);

    void OnWalletButtonClicked();
    void OnClick_ProfileInfo();
    void OnClick_Help();
    void OnClick_Notification();
    void OnClick_Settings();
    void OnClick_AddQZCoins();
    void OnClick_BuyInGameCoins();
    void OnClick_BuyCoins();
    void onClick_BuyGems();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Refresh_ProfileData(); }
    void OnDisable() override;

    Ref<PopupManager> popupManager;

    REFLECT_DERIVED(TopPanel_UiController, AccountBar, popupManager, OnWalletButtonClicked,
                    OnClick_ProfileInfo, OnClick_Help, OnClick_Notification, OnClick_Settings,
                    OnClick_AddQZCoins, OnClick_BuyInGameCoins, OnClick_BuyCoins, onClick_BuyGems);
};

}  // namespace game
