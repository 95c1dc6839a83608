#include "game/foundation/storage/my_xml_prefs.h"

#include "crypto/encoding.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/prelude.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::DataFiles;
using State = MyXMLPrefs::PrefsState;
using Field = std::string State::*;

constexpr auto kRootName = "PrefsState";
constexpr std::pair<const char*, Field> kFields[] = {
    {"deviceId", &State::deviceId},
    {"prefs_tokens", &State::prefs_tokens},
    {"is_prefs_tokens_used", &State::is_prefs_tokens_used},
    {"prefs_coins", &State::prefs_coins}};

/// None for bytes that are not a file of balances.
std::optional<State> FromBytes(std::string_view bytes, std::string_view fileName) {
    xml::Element root;
    try {
        root = xml::Parse(file_cipher::Decrypt(bytes));
    } catch (const std::runtime_error& error) {
        log::Warning("{} can't be read: {}", fileName, error.what());
    }
    if (root.name != kRootName) return std::nullopt;
    State state;
    for (const auto& [name, field] : kFields) {
        if (const xml::Element* child = root.Child(name)) state.*field = child->text;
    }
    return state;
}

/// The file as the settings last saw it written; none if they have no copy that can be read.
std::optional<std::pair<std::string, State>> SettingsCopy() {
    if (!platform::Prefs::HasKey(MyXMLPrefs::kCopyKey)) return std::nullopt;
    std::optional<std::string> bytes =
        crypto::FromBase64(platform::Prefs::GetString(MyXMLPrefs::kCopyKey));
    std::optional<State> state =
        bytes ? FromBytes(*bytes, "the settings' copy of myps.xml") : std::nullopt;
    if (!state) return std::nullopt;
    return std::pair{std::move(*bytes), std::move(*state)};
}

/// A missing file is written again from the settings' copy. One that cannot be read is set aside,
/// and the copy, if there is one, takes its place.
std::optional<State> Recover() {
    const bool damaged = DataFiles::Exists(MyXMLPrefs::XML_FILE);
    std::optional<std::pair<std::string, State>> copy = SettingsCopy();
    if (damaged) {
        DataFiles::SetAside(MyXMLPrefs::XML_FILE,
                            copy
                                ? "Your classic coins and tokens could not be read: they are back "
                                  "as they were last saved."
                                : "Your classic coins and tokens could not be read, and no copy of "
                                  "them was kept: they start again from none.");
    }
    if (!copy) return std::nullopt;
    if (!damaged)
        log::Info("{} is missing and is written again from its copy", MyXMLPrefs::XML_FILE);
    DataFiles::Write(MyXMLPrefs::XML_FILE, copy->first);
    return std::move(copy->second);
}

std::optional<State> LoadFile() {
    MyXMLPrefs::FinishPendingSave();
    if (std::optional<State> state = State::Load(MyXMLPrefs::XML_FILE)) return state;
    return Recover();
}

State Stored() {
    return LoadFile().value_or(State{});
}

std::string Encrypted(const State& state) {
    xml::Element root{.name = kRootName};
    for (const auto& [name, field] : kFields) {
        if (!(state.*field).empty()) root.children.push_back({.name = name, .text = state.*field});
    }
    return file_cipher::Encrypt(root.Dump());
}

int Number(const std::string& decimal, int whenEmpty) {
    return text::ToInt(decimal).value_or(whenEmpty);
}

void SaveBalance(Field balance, int amount) {
    State state = Stored();
    state.deviceId = platform::Services::GetDevice().facts.uniqueIdentifier;
    state.*balance = std::to_string(amount);
    MyXMLPrefs::SaveMyPrefs(state);
}

}  // namespace

void State::Save(std::string_view fileName) const {
    DataFiles::Write(fileName, Encrypted(*this));
}

std::optional<State> State::Load(std::string_view fileName) {
    const std::optional<std::string> bytes = DataFiles::Read(fileName);
    return bytes ? FromBytes(*bytes, fileName) : std::nullopt;
}

std::filesystem::path MyXMLPrefs::GetFilePath() {
    return DataFiles::Path(XML_FILE);
}
void MyXMLPrefs::SaveMyPrefs(const State& state) {
    FinishPendingSave();
    const std::string bytes = Encrypted(state);
    platform::Prefs::SetString(kPendingKey, crypto::ToBase64(bytes));
    platform::Prefs::SetString(kCopyKey, crypto::ToBase64(bytes));
    platform::Prefs::Save();
    DataFiles::Write(XML_FILE, bytes);
    platform::Prefs::DeleteKey(kPendingKey);
    platform::Prefs::Save();
}

void MyXMLPrefs::FinishPendingSave() {
    if (!platform::Prefs::HasKey(kPendingKey)) return;
    // A copy that is not a file of balances must not take the place of one that is.
    const std::optional<std::string> bytes =
        crypto::FromBase64(platform::Prefs::GetString(kPendingKey));
    if (bytes && FromBytes(*bytes, "the settings' copy of myps.xml")) {
        DataFiles::Write(XML_FILE, *bytes);
    } else {
        log::Warning("the settings hold a copy of {} that can't be read, and it is dropped",
                     XML_FILE);
    }
    platform::Prefs::DeleteKey(kPendingKey);
    platform::Prefs::Save();
}

void MyXMLPrefs::DeleteFile() {
    platform::Prefs::DeleteKey(kPendingKey);
    platform::Prefs::DeleteKey(kCopyKey);
    DataFiles::Remove(XML_FILE);
}

bool MyXMLPrefs::IsNewPlayer() {
    return !LoadFile() && !DataFiles::Exists(std::string(XML_FILE) + ".damaged");
}

int MyXMLPrefs::GetPrefsTokens() {
    return Number(Stored().prefs_tokens, -1);
}
void MyXMLPrefs::SavePrefsTokens(int tokens) {
    SaveBalance(&State::prefs_tokens, tokens);
}
void MyXMLPrefs::AddTokens(int tokens) {
    SavePrefsTokens(Number(Stored().prefs_tokens, 0) + tokens);
}

void MyXMLPrefs::SetPrefsTokensUsed(int value) {
    std::optional<State> state = LoadFile();
    if (!state) return;
    state->is_prefs_tokens_used = std::to_string(value);
    SaveMyPrefs(*state);
}

int MyXMLPrefs::GetPrefsCoins() {
    const std::optional<State> state = LoadFile();
    return state ? Number(state->prefs_coins, platform::Prefs::GetInt("S_PREFS_TOTAL_COINS")) : 0;
}

void MyXMLPrefs::SavePrefsCoins(int coins) {
    SaveBalance(&State::prefs_coins, coins);
}
void MyXMLPrefs::AddCoins(int coins) {
    SavePrefsCoins(Number(Stored().prefs_coins, 0) + coins);
}

}  // namespace game
