#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class AssetDownloader;

/// The content check: takes the newest catalogue, makes every key present, and then starts the
/// login, once. A failure offers to try again.
class Addressable_Initializer : public Behaviour {
public:
    /// Begins an attempt, and drops any that is still running.
    void CheckUpdate();

private:
    void Start() override { CheckUpdate(); }
    Routine Check();
    Task<bool> Activate_AddressableSystem();
    Task<bool> UpdateCatalogue();
    void Start_Download();
    Routine Download(std::string key);
    void Show_ErrorPopup();

    std::vector<std::string> bundleKeys;
    Ref<AssetDownloader> assetDownloader;

    bool isInitialized = false;
    /// The keys of this attempt that have not succeeded yet.
    size_t keysMissing = 0;

    REFLECT(Addressable_Initializer, bundleKeys, assetDownloader);
};

}  // namespace game
