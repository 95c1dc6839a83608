#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/top_bar/account_bar.h"
#include "game/multiplayer/lobby/one_vs_one_lobby_manager.h"

namespace game {

/// The top bar of the 1-vs-1 scene. It shows dollars in place of coins. The profile and the store
/// are the home scene's, so their buttons leave a note for it and go back.
class TopPanel : public AccountBar {
public:
    void RefreshQZCoinsInTopPanel();
    void OnClick_GoBack();
    void OnClick_Setting();
    void Onclick_ProfileInfo();
    void OnClick_BuyInGameCoins();
    void OnClick_AddQZCoins();
    void OnWalletButtonClicked();
    void OnMessageButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowWallet(std::string_view dollars);

    Ref<OneVsOneLobbyManager> manager;
    Ref<ui::Label> text_VekCoins;
    OptionalRef<Node> panel_Setting;
    Ref<Node> messagePopup;

    REFLECT_DERIVED(TopPanel, AccountBar, manager, text_VekCoins, panel_Setting, messagePopup,
                    OnClick_GoBack, OnClick_Setting, Onclick_ProfileInfo, OnClick_BuyInGameCoins,
                    OnClick_AddQZCoins, OnWalletButtonClicked, OnMessageButtonClicked);
};

}  // namespace game
