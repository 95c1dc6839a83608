#pragma once

#include "game/home/top_bar/account_bar.h"

namespace game {

/// The top bar of the tournament scene. Its profile and store are the home scene's.
class TournamentTopPanel : public AccountBar {
public:
    /// Has the scene's bar fetch the balance anew.
    static void RefreshBalance();
    /// From the last balance that was fetched; without one, it is fetched now.
    void RefreshQZCoinsInTopPanel();
    void Onclick_ProfileInfo();
    void OnClick_BuyCoins() { OpenStore(false); }
    void onClick_BuyGems() { OpenStore(true); }
    void OnClick_AddQZCoins();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FetchBalance();
    static void OpenStore(bool onGems);

    REFLECT_DERIVED(TournamentTopPanel, AccountBar, Onclick_ProfileInfo, OnClick_BuyCoins,
                    onClick_BuyGems, OnClick_AddQZCoins);
};

}  // namespace game
