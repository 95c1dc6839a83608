#include "game/session/auth/damaged_files_popup.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/net/auth_player_prefbs.h"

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
    // Gone, emptied or damaged, the records are lost all the same, and the words are the same.
    {"server/server.sqlite",
     "The game's own server has lost its records, so it starts with new ones: the account that "
     "played here, with its coins, gems, cards and level, is gone, and signing in starts a new "
     "one."},
    {"unsent_results.json",
     "The results of matches still waiting for the server could not be read, and will not be "
     "sent."},
};

/// Still signed in, the player keeps his account whatever the device's identity is.
constexpr std::string_view kNewDeviceSignedIn =
    "This device's identity could not be read, so it has a new one. You are still signed in to "
    "your account.";

/// The companions of a database go with it, and need no words of their own.
bool IsCompanion(const SetAsideFile& file) {
    return file.name.ends_with("-wal") || file.name.ends_with("-shm");
}

/// The game's usual words for a file.
std::string UsualWords(const SetAsideFile& file) {
    if (file.name == "device_id" && AuthPlayerPrefbs::GetPlayerAuth())
        return std::string(kNewDeviceSignedIn);
    const auto known = std::ranges::find(kConsequences, file.name, &Consequence::file);
    return known != std::end(kConsequences) ? std::string(known->instead)
                                            : file.name + " could not be read, and starts afresh.";
}

/// The popup's text for these files, set aside in that folder.
std::string TextFor(const std::vector<SetAsideFile>& files, const std::string& folder) {
    std::string text, kept;
    int keptCount = 0;
    for (const SetAsideFile& file : files) {
        if (!file.damagedName.empty()) {
            kept += (kept.empty() ? "" : ", ") + file.damagedName;
            ++keptCount;
        }
        if (IsCompanion(file)) continue;
        text +=
            (text.empty() ? "" : "\n") + (file.instead.empty() ? UsualWords(file) : file.instead);
    }
    if (keptCount == 0) return text;
    return fmt::format("{}\nThe old {} kept as {} in {}.", text,
                       keptCount == 1 ? "file is" : "files are", kept, folder);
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
