#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Brings some bundles up to date in the background. It shows nothing and only logs its failures.
class AddresableManager : public Behaviour {
public:
    struct AssetData {
        std::string label;

        REFLECT(AssetData, label);
    };

private:
    void Start() override { StartRoutine(Co_CheckUpdate()); }
    Routine Co_CheckUpdate();
    Routine Co_DownloadBundles();

    std::vector<AssetData> m_AssetData;

    REFLECT(AddresableManager, m_AssetData);
};

}  // namespace game
