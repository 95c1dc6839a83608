#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class TopbarManager;

/// The coins panel of the stadium screen.
class StadiumStoreManager : public Behaviour {
public:
    void OpenCoinsPanel();
    void CloseCoinsPanel();
    void OnFreeCoinsVideoCompleted() { UpdateTopBar(); }
    void UpdateTopBar();
    void DisableUnlockButton() {}
    /// Owned for good: the id is in the unlock list.
    static bool IsStadiumUnlocked(const std::string& stadiumId);
    static bool CheckIsAllStadiumUnlocked();

    Ref<Node> coinsPanel, notEnoughPanel;
    Ref<TopbarManager> topbarManager;

private:
    void Awake() override;
    void Click();

    Ref<Node> sfx;

    REFLECT(StadiumStoreManager, coinsPanel, notEnoughPanel, topbarManager, OpenCoinsPanel,
            CloseCoinsPanel, OnFreeCoinsVideoCompleted, UpdateTopBar);
};

}  // namespace game
