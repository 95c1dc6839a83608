#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Glue of the single-player screens. Each sound needs its tagged node, "sfx" or "bgm", to have
/// been there when a `MiscManager` woke.
class MiscManager : public Behaviour {
public:
    static inline bool isIndianUser = false;

    static void PlayButtonClickSound();
    static void StartBGM();
    static void StopBGM();
    static void PlayCheerLeadersMusic();
    static bool IsIndianUser() { return isIndianUser; }
    void CloseEnergyPanel();
    void OnWatchVideoClicked() { CloseEnergyPanel(); }

    // The moments at which an advertisement could come. The game shows none.
    static void LoadRandomAd() {}
    static void ShowRandomAd() {}
    static void ShowVideoAd() {}
    static void ShowBannerAd() {}
    static void HideBannerAd() {}
    static void WatchVideoMultiplayerResultTokens() {}

private:
    void Awake() override;

    static inline Ref<Node> bgmObj;

    OptionalRef<Node> PanelEnergy;

    REFLECT(MiscManager, PanelEnergy, CloseEnergyPanel, OnWatchVideoClicked);
};

}  // namespace game
