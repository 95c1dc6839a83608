// What the game finds in its data folder. The first byte chooses the file.

#include <algorithm>

#include "crypto/encoding.h"
#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "engine/core/json_records.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "fuzzer.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/match/saved/match_state_saver.h"
#include "game/offline_modes/world_cup/rules/tournament_saver.h"
#include "game/session/facade/unsent_results.h"
#include "platform/delivery/bundle_cache.h"
#include "platform/device/device_facts.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"

namespace {

using namespace game;
using platform::DataFiles;

/// Quicker than `DataFiles::Write`, which waits for the disk.
void Put(std::string_view name, std::string_view bytes) {
    files::Write(DataFiles::Path(name), bytes);
}

/// Whatever was kept of a damaged file is stored again as it was read.
void TryPrefs(std::string_view bytes) {
    using platform::Prefs;
    constexpr std::string_view kKey = "fuzz";
    Put("prefs.json", bytes);
    Prefs::Load();
    Prefs::SetString(kKey, "saved");
    Prefs::Save();
    const std::optional<std::string> saved = DataFiles::Read("prefs.json");
    Prefs::Load();
    fuzz::Expect(Prefs::GetString(kKey) == "saved", "a setting is kept whatever the file held");
    Prefs::DeleteKey(kKey);
    Prefs::SetString(kKey, "saved");
    Prefs::Save();
    fuzz::Expect(DataFiles::Read("prefs.json") == saved, "the settings read back as saved");
}

/// The bytes as the file of balances, and as the copy of it that a save cut short left in the
/// settings, beside a sound file of 49,000 coins that the settings keep a copy of too. Bytes that
/// are no such file never take the sound file's place, nor give a new player's coins.
void TryBalances(std::string_view bytes) {
    const MyXMLPrefs::PrefsState sound{.prefs_tokens = "7", .prefs_coins = "49000"};
    for (const std::string& stored : {std::string(bytes), file_cipher::Encrypt(bytes)}) {
        platform::Prefs::DeleteAll();
        MyXMLPrefs::SaveMyPrefs(sound);
        Put(MyXMLPrefs::XML_FILE, stored);
        const bool read = MyXMLPrefs::PrefsState::Load(MyXMLPrefs::XML_FILE).has_value();
        fuzz::Expect(read || MyXMLPrefs::GetPrefsCoins() == 49000,
                     "a file that can't be read gives the settings' copy back");
        MyXMLPrefs::GetPrefsTokens();

        MyXMLPrefs::SaveMyPrefs(sound);
        platform::Prefs::SetString(MyXMLPrefs::kPendingKey, crypto::ToBase64(stored));
        fuzz::Expect(read || MyXMLPrefs::GetPrefsCoins() == 49000,
                     "a cut-short copy that can't be read is not applied");
    }
}

/// The identifier stays whatever the file held, and once it is made it is kept.
void TryDeviceId(std::string_view bytes) {
    constexpr std::string_view kFile = "device_id";
    Put(kFile, bytes);
    const std::string identifier = platform::DeviceFacts::Gather().uniqueIdentifier;
    fuzz::Expect(identifier.size() == 32 && crypto::FromHex(identifier), "an identifier is hex");
    const std::string trimmed = text::Trim(bytes);
    fuzz::Expect(identifier == trimmed || trimmed.size() != 32 || !crypto::FromHex(trimmed),
                 "a sound identifier is kept, whatever surrounds it");
    fuzz::Expect(platform::DeviceFacts::Gather().uniqueIdentifier == identifier,
                 "a new identifier is kept");
}

/// Only the user's whole results are sent, and a new one is kept whatever the file held.
void TryUnsentResults(std::string_view bytes) {
    Put(UnsentResults::kFileName, bytes);
    for (const UnsentResult& result : UnsentResults::Of("u"))
        fuzz::Expect(result.userId == "u" && !result.url.empty() && !result.body.empty(),
                     "only the user's whole results are sent");
    const UnsentResult kept{.userId = "u", .gameId = "kept", .url = "a", .body = "b"};
    UnsentResults::Keep(kept);
    fuzz::Expect(std::ranges::count(UnsentResults::Of("u"), kept) == 1, "a result is kept once");
    UnsentResults::Forget("kept");
    fuzz::Expect(std::ranges::count(UnsentResults::Of("u"), kept) == 0, "a result is forgotten");
}

/// A bundle unpacked in the cache, then the first byte's file of it (or its list of digests)
/// written over with the rest: it is mounted again only if it still holds what it was unpacked
/// with.
void TryBundleCache(std::string_view bytes) {
    static const std::string bundle = "orvanta bundle 1\nkey\n3\tscenes/A.xml\nabc2\tB.png\nxy";
    const engine::BundleInfo info{.name = "ground",
                                  .size = bundle.size(),
                                  .checksum = engine::BundleChecksum(bundle),
                                  .keys = {"key"}};
    const auto folder = DataFiles::Path("bundles");
    std::filesystem::remove_all(folder);
    {
        platform::BundleCache cache(folder);
        cache.Open();
        cache.Adopt({.bundles = {info}});
        cache.Add(info, bundle);
    }
    const auto unpacked = folder / (info.name + '-' + info.checksum);
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWrittenOver{
        {{"scenes/A.xml", "abc"}, {"B.png", "xy"}, {".contents", ""}}};
    const auto& [name, was] =
        kWrittenOver[bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front()) % 3];
    const std::string_view written = bytes.empty() ? bytes : bytes.substr(1);
    const std::optional<std::string> contents = files::Read(unpacked / ".contents");
    files::Write(unpacked / name, written);
    const bool same = name == ".contents" ? written == contents : written == was;

    platform::BundleCache cache(folder);
    cache.Open();
    fuzz::Expect(cache.Has(info) == same, "a cached bundle is mounted only while it is whole");
    fuzz::Expect(same || exists(folder / "ground.damaged"), "a damaged one is set aside");
}

void TryMatch(std::string_view bytes) {
    Put(MatchStateSaver::XML_FILE, file_cipher::Encrypt(bytes));
    for (const auto& format : MatchStateSaver::LoadMatchState().value_or(MatchState()).formats)
        format.PlayerSquad();
}

void TryWorldCup(std::string_view bytes) {
    const auto run = TournamentSaver::Read(bytes);
    if (!run) return;
    run->StageMatches();
    fuzz::Expect(TournamentSaver::Read(json::Write(*run)).has_value(), "a run can be saved again");
}

void TryCatalogue(std::string_view bytes) {
    if (const auto catalogue = Catalogue::Parse(bytes))
        fuzz::Expect(Catalogue::Parse(catalogue->ToText()) == catalogue, "a catalogue reads back");
}

void TryBundle(std::string_view bytes) {
    try {
        UnpackBundle(bytes, DataFiles::Path("cache/bundle"));
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
        // That is how it refuses one.
    }
    DataFiles::Remove("cache/bundle");
    const auto cache = DataFiles::Path("cache");
    fuzz::Expect(!exists(cache) || is_empty(cache), "a bundle stays in its folder");
}

constexpr std::array kFiles{TryPrefs,  TryBalances, TryMatch,         TryWorldCup,   TryCatalogue,
                            TryBundle, TryDeviceId, TryUnsentResults, TryBundleCache};

}  // namespace

std::vector<std::string> fuzz::Examples() {
    // In the order of `kFiles`.
    std::vector<std::string> examples{
        R"({"integers":{"a":1},"reals":{"b":0.5},"texts":{"c":"d"}})",
        "<PrefsState><prefs_coins>5</prefs_coins><prefs_tokens>2</prefs_tokens></PrefsState>",
        R"(<match_state><version>v216</version><match><format id="3"/></match></match_state>)",
        json::Write(TournamentSaver()),
        "orvanta catalogue 1\nground\t12\t0123456789abcdef\tStadium/Chennai\n",
        "orvanta bundle 1\nkey\n3\tscenes/A.xml\nabc",
        "0123456789abcdef0123456789ABCDEF\n",
        R"([{"userId":"u","gameId":"g","url":"a","body":"b"}])",
        std::string("\0abd", 4)};
    for (char file = 0; std::string & example : examples) example.insert(0, 1, file++);
    return examples;
}

void fuzz::Try(std::string_view input) {
    static const TemporaryFolder folder;
    if (DataFiles::Folder().empty()) DataFiles::Open(folder.path);
    if (!input.empty())
        kFiles[static_cast<unsigned char>(input.front()) % kFiles.size()](input.substr(1));
    // What a run set aside would otherwise pile up, in the folder and in the list to be told.
    platform::DataFiles::TakeSetAside();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            std::filesystem::remove_all(entry.path());
}
