#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "platform/storage/data_files.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// Tells the player of each stored file that could not be read: what the game does without it,
/// and where its old copy is kept; and of each save that failed, with why. It looks every frame,
/// over whatever scene is open, and files found while it is up join its text.
class DamagedFilesPopup : public Behaviour {
public:
    /// The embedded server's records, in the data folder.
    static constexpr std::string_view kServerRecords = "server/server.sqlite";

    /// Whether a notice of these words would only repeat what this popup tells: the game's own
    /// server refused a request for want of room on the disk, which the popup says with the
    /// folder and the mend, each time that it happens.
    static bool Tells(std::string_view notice);

    void OnClick_Okay();

private:
    void Update() override;

    Ref<ui::Label> _contentText;
    Ref<Node> panel;
    std::vector<platform::DataFiles::SetAsideFile> shown;
    std::vector<platform::DataFiles::FailedSave> failedShown;

    REFLECT(DamagedFilesPopup, _contentText, panel, OnClick_Okay);
};

}  // namespace game
