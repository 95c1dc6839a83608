#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "platform/storage/data_files.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// Tells the player of each stored file that could not be read: what the game does without it,
/// and where its old copy is kept. It looks every frame, over whatever scene is open, and files
/// found while it is up join its text.
class DamagedFilesPopup : public Behaviour {
public:
    using SetAsideFile = platform::DataFiles::SetAsideFile;

    void OnClick_Okay();
    /// The popup's text for these files, set aside in that folder.
    static std::string Describe(const std::vector<SetAsideFile>& files, const std::string& folder);

private:
    void Update() override;

    Ref<ui::Label> _contentText;
    Ref<Node> panel;
    std::vector<SetAsideFile> shown;

    REFLECT(DamagedFilesPopup, _contentText, panel, OnClick_Okay);
};

}  // namespace game
