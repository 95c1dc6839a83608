#include "game/session/auth/damaged_files_popup.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/net/auth_player_prefbs.h"
#include "platform/storage/storage_trouble.h"
#include "protocol/refusals.h"

namespace game {

REGISTER(DamagedFilesPopup);

namespace {

using SetAsideFile = platform::DataFiles::SetAsideFile;
using FailedSave = platform::DataFiles::FailedSave;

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
    {DamagedFilesPopup::kServerRecords,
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

/// What could not be saved, by the file's name in the data folder.
constexpr Consequence kUnsaved[] = {
    {"prefs.json", "Your settings could not be saved"},
    {"myps.xml", "Your coins and tokens could not be saved"},
    {DamagedFilesPopup::kServerRecords, "The game's own server could not save what you did last"},
    {"unsent_results.json", "The result of your last match could not be kept"},
};

/// One line for each save that failed, what and why, and what mends it.
std::string FailedText(const std::vector<FailedSave>& saves, const std::string& folder) {
    std::string text;
    bool full = false, unwritable = false;
    for (const FailedSave& save : saves) {
        const auto known = std::ranges::find(kUnsaved, save.name, &Consequence::file);
        const std::string what = known != std::end(kUnsaved)
                                     ? std::string(known->instead)
                                     : fmt::format("{} could not be saved", save.name);
        const platform::StorageTrouble trouble = platform::StorageTrouble::From(save.error, folder);
        const bool isFull = trouble.kind == platform::StorageTrouble::Kind::Full;
        (isFull ? full : unwritable) = true;
        text +=
            (text.empty() ? "" : "\n") +
            (isFull ? fmt::format("{}: the disk that holds {} is full.", what, folder)
                    : fmt::format("{}: {} cannot be written ({}).", what, folder, trouble.reason));
    }
    const std::string mend = full && unwritable ? "Free some space, or make the folder writable,"
                             : full             ? "Free some space on it,"
                                                : "Make the folder writable,";
    return fmt::format("{}\nNothing saved before is lost. {} and the game saves again.", text,
                       mend);
}

/// The companions of a database go with it, and need no words of their own.
bool IsCompanion(const SetAsideFile& file) {
    return file.name.ends_with("-wal") || file.name.ends_with("-shm");
}

/// What the classic game keeps out of the settings, so that a player whose settings start again
/// knows that it stands: his coins, and the grounds he bought with them when the file keeps any
/// beyond the free one. Nothing for a folder without the file.
std::string KeptBesideSettings() {
    const auto state = MyXMLPrefs::PrefsState::Load(MyXMLPrefs::XML_FILE);
    if (!state) return "";
    const bool bought = std::ranges::count(state->owned_stadiums, ';') > 1;
    return bought ? " Your classic coins and the grounds you bought are kept."
                  : " Your classic coins are kept.";
}

/// The game's usual words for a file.
std::string UsualWords(const SetAsideFile& file) {
    if (file.name == "device_id" && AuthPlayerPrefbs::GetPlayerAuth())
        return std::string(kNewDeviceSignedIn);
    const auto known = std::ranges::find(kConsequences, file.name, &Consequence::file);
    if (known == std::end(kConsequences))
        return file.name + " could not be read, and starts afresh.";
    return std::string(known->instead) + (file.name == "prefs.json" ? KeptBesideSettings() : "");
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

bool DamagedFilesPopup::Tells(std::string_view notice) {
    // Only the embedded server's refusals are noted as failed saves of its records: another
    // server's full disk is its own, and the notice is all that the player hears of it.
    return notice == protocol::kFullDiskRefusal && platform::DataFiles::IsFailing(kServerRecords);
}

void DamagedFilesPopup::Update() {
    std::vector<SetAsideFile> found = platform::DataFiles::TakeSetAside();
    std::vector<FailedSave> failed = platform::DataFiles::TakeFailedSaves();
    if (found.empty() && failed.empty()) return;
    if (!panel->ActiveSelf()) {
        shown.clear();
        failedShown.clear();
    }
    shown.insert(shown.end(), found.begin(), found.end());
    for (FailedSave& save : failed) {
        if (std::ranges::find(failedShown, save.name, &FailedSave::name) == failedShown.end())
            failedShown.push_back(std::move(save));
    }
    const std::string folder = platform::DataFiles::Folder().string();
    const std::string damaged = shown.empty() ? "" : TextFor(shown, folder);
    const std::string unsaved = failedShown.empty() ? "" : FailedText(failedShown, folder);
    _contentText->SetText(damaged + (damaged.empty() || unsaved.empty() ? "" : "\n\n") + unsaved);
    panel->SetActive(true);
}

void DamagedFilesPopup::OnClick_Okay() {
    ORVA_SoundManager::Play_ButtonClick();
    panel->SetActive(false);
    shown.clear();
    failedShown.clear();
}

}  // namespace game
