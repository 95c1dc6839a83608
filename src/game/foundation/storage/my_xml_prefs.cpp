#include "game/foundation/storage/my_xml_prefs.h"

#include <algorithm>

#include "crypto/encoding.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/foundation/storage/preference_utility.h"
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
    {"prefs_coins", &State::prefs_coins},
    {"owned_stadiums", &State::owned_stadiums}};

/// The fields that hold whole numbers: the two balances and the flag.
constexpr Field kNumbers[] = {&State::prefs_tokens, &State::is_prefs_tokens_used,
                              &State::prefs_coins};

/// A count that the game could have written: a whole number from 0 to the most it keeps. Any
/// other text ("abc", "1e9", "-1", one beyond the range of an int) was never written here.
std::optional<int> Count(const std::string& decimal) {
    const std::optional<int> number = text::ToInt(decimal);
    if (!number || *number < 0 || *number > MyXMLPrefs::kMostBalance) return std::nullopt;
    return number;
}

const char* NameOf(Field field) {
    return std::ranges::find(kFields, field, &std::pair<const char*, Field>::second)->first;
}

/// The first number field that is present and is no count; none if every one reads.
std::optional<Field> Unreadable(const State& state) {
    for (const Field field : kNumbers) {
        if (!(state.*field).empty() && !Count(state.*field)) return field;
    }
    return std::nullopt;
}

/// None for bytes that are not a file of balances, and for one of which a field does not read
/// as its kind: the field alone is no less damage than the file, and taken as none it would
/// become the balance at the next save.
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
        const xml::Element* child = root.Child(name);
        if (!child) continue;
        state.*field = child->text;
        // An empty field is never written, so one that is there must hold a count.
        const bool number = std::ranges::find(kNumbers, field) != std::end(kNumbers);
        if (number && !Count(child->text)) {
            log::Warning("{} can't be read: its {} is \"{}\", which is no count", fileName, name,
                         child->text);
            return std::nullopt;
        }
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

/// "49,000 coins and 95 tokens", of what the copy holds.
std::string Balances(const State& state) {
    std::vector<std::string> parts;
    if (!state.prefs_coins.empty())
        parts.push_back(text::Number(*Count(state.prefs_coins), "N0") + " coins");
    if (!state.prefs_tokens.empty())
        parts.push_back(text::Number(*Count(state.prefs_tokens), "N0") + " tokens");
    return text::Join(parts, " and ");
}

/// A missing file is written again from the settings' copy. One that cannot be read is set aside,
/// and the copy, if there is one, takes its place.
std::optional<State> Recover(std::optional<std::pair<std::string, State>> copy) {
    const bool damaged = DataFiles::Exists(MyXMLPrefs::XML_FILE);
    if (damaged) {
        const std::string balances = copy ? Balances(copy->second) : "";
        DataFiles::SetAside(
            MyXMLPrefs::XML_FILE,
            !copy ? "Your classic coins and tokens could not be read, and no copy of them was "
                    "kept: they start again from none."
            : balances.empty()
                ? "Your classic coins and tokens could not be read: they are back as they were "
                  "last saved."
                : fmt::format("Your classic coins and tokens could not be read: they are back as "
                              "they were last saved, {}.",
                              balances));
    }
    if (!copy) return std::nullopt;
    if (!damaged)
        log::Info("{} is missing and is written again from its copy", MyXMLPrefs::XML_FILE);
    DataFiles::Write(MyXMLPrefs::XML_FILE, copy->first);
    return std::move(copy->second);
}

/// The copy is as new as the file or newer, and a field once written is never taken away: a
/// file without one that its copy holds has lost it.
std::optional<Field> LostField(const State& file, const State& copy) {
    for (const Field field : kNumbers) {
        if ((file.*field).empty() && !(copy.*field).empty()) return field;
    }
    return std::nullopt;
}

std::optional<State> LoadFile() {
    MyXMLPrefs::FinishPendingSave();
    std::optional<State> state = State::Load(MyXMLPrefs::XML_FILE);
    // Every balance is read from the file: its copy is decoded only where it can change what is
    // read, for a file that is missing, damaged or without one of its numbers.
    const bool whole = state && std::ranges::none_of(kNumbers, [&](Field field) {
                           return ((*state).*field).empty();
                       });
    if (whole) return state;
    std::optional<std::pair<std::string, State>> copy = SettingsCopy();
    if (state && copy) {
        if (const std::optional<Field> lost = LostField(*state, copy->second)) {
            log::Warning("{} can't be read: it has lost its {}", MyXMLPrefs::XML_FILE,
                         NameOf(*lost));
            state.reset();
        }
    }
    if (state) return state;
    return Recover(std::move(copy));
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

/// The grounds that the file keeps, then those that the settings own and it does not yet.
std::string WithSettingsStadiums(const std::string& kept) {
    std::vector<std::string> ids = text::Split(kept, ";");
    for (std::string& id :
         text::Split(PreferenceUtility::GetUnlockedStadiumIdsInServerFormat(), ";"))
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(std::move(id));
    return PreferenceUtility::InServerFormat(ids);
}

int Number(const std::string& decimal, int whenEmpty) {
    return text::ToInt(decimal).value_or(whenEmpty);
}

void SaveBalance(Field balance, int amount) {
    // Every caller checks the balance before it takes from it, so this only guards the file.
    const int kept = std::clamp(amount, 0, MyXMLPrefs::kMostBalance);
    if (kept != amount) log::Warning("A balance of {} is kept as {}", amount, kept);
    amount = kept;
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
void MyXMLPrefs::SaveMyPrefs(const State& given) {
    if (const std::optional<Field> field = Unreadable(given)) {
        log::Error("A {} of \"{}\" is not saved: it is no count", NameOf(*field), given.**field);
        return;
    }
    FinishPendingSave();
    State state = given;
    state.owned_stadiums = WithSettingsStadiums(state.owned_stadiums);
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

std::string MyXMLPrefs::GetOwnedStadiums() {
    return Stored().owned_stadiums;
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
