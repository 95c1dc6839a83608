#include "game/session/auth/damaged_files_popup.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"

namespace game {

REGISTER(DamagedFilesPopup);

namespace {

using SetAsideFile = platform::DataFiles::SetAsideFile;

/// What the game does without each of its files, by the file's name in the data folder, for
/// those whose owner leaves the words to the popup.
struct Consequence {
    std::string_view file, instead;
};
constexpr Consequence kConsequences[] = {
    {"prefs.json", "Your settings could not be read, so they start again from the defaults."},
    {"device_id",
     "This device's identity could not be read, so it has a new one: a guest starts a new "
     "account, and an account with an e-mail address signs in as before."},
    {"server/server.sqlite",
     "The records of the game's own server could not be read, so it starts with new ones: a guest "
     "starts a new account here."},
    {"unsent_results.json",
     "The results of matches still waiting for the server could not be read, and will not be "
     "sent."},
};

/// The companions of a database go with it, and need no words of their own.
bool IsCompanion(const SetAsideFile& file) {
    return file.name.ends_with("-wal") || file.name.ends_with("-shm");
}

/// The popup's text for these files, set aside in that folder.
std::string TextFor(const std::vector<SetAsideFile>& files, const std::string& folder) {
    std::string text, kept;
    for (const SetAsideFile& file : files) {
        kept += (kept.empty() ? "" : ", ") + file.damagedName;
        if (IsCompanion(file)) continue;
        const auto known = std::ranges::find(kConsequences, file.name, &Consequence::file);
        const std::string instead = !file.instead.empty() ? file.instead
                                    : known != std::end(kConsequences)
                                        ? std::string(known->instead)
                                        : file.name + " could not be read, and starts afresh.";
        text += (text.empty() ? "" : "\n") + instead;
    }
    return fmt::format("{}\nThe old {} kept as {} in {}.", text,
                       files.size() == 1 ? "file is" : "files are", kept, folder);
}

}  // namespace

void DamagedFilesPopup::Update() {
    std::vector<SetAsideFile> found = platform::DataFiles::TakeSetAside();
    if (found.empty()) return;
    if (!panel->ActiveSelf()) shown.clear();
    shown.insert(shown.end(), found.begin(), found.end());
    _contentText->SetText(TextFor(shown, platform::DataFiles::Folder().string()));
    panel->SetActive(true);
}

void DamagedFilesPopup::OnClick_Okay() {
    ORVA_SoundManager::Play_ButtonClick();
    panel->SetActive(false);
    shown.clear();
}

}  // namespace game
