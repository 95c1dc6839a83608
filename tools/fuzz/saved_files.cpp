// What the game finds in its data folder. The first byte chooses the file.

#include "engine/assets/bundle.h"
#include "engine/core/json_records.h"
#include "engine/core/temporary_folder.h"
#include "fuzzer.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/match/saved/match_state_saver.h"
#include "game/offline_modes/world_cup/rules/tournament_saver.h"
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

void TryPrefs(std::string_view bytes) {
    Put("prefs.json", bytes);
    platform::Prefs::Load();
}

void TryBalances(std::string_view bytes) {
    for (const std::string& stored : {std::string(bytes), file_cipher::Encrypt(bytes)}) {
        Put(MyXMLPrefs::XML_FILE, stored);
        MyXMLPrefs::GetPrefsCoins();
        MyXMLPrefs::GetPrefsTokens();
    }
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
    } catch (const std::runtime_error&) {
        // That is how it refuses one.
    }
    DataFiles::Remove("cache/bundle");
    const auto cache = DataFiles::Path("cache");
    fuzz::Expect(!exists(cache) || is_empty(cache), "a bundle stays in its folder");
}

constexpr std::array kFiles{TryPrefs, TryBalances, TryMatch, TryWorldCup, TryCatalogue, TryBundle};

}  // namespace

std::vector<std::string> fuzz::Examples() {
    // In the order of `kFiles`.
    std::vector<std::string> examples{
        R"({"integers":{"a":1},"reals":{"b":0.5},"texts":{"c":"d"}})",
        "<PrefsState><prefs_coins>5</prefs_coins><prefs_tokens>2</prefs_tokens></PrefsState>",
        R"(<match_state><version>v216</version><match><format id="3"/></match></match_state>)",
        json::Write(TournamentSaver()),
        "orvanta catalogue 1\nground\t12\t0123456789abcdef\tStadium/Chennai\n",
        "orvanta bundle 1\nkey\n3\tscenes/A.xml\nabc"};
    for (char file = 0; std::string & example : examples) example.insert(0, 1, file++);
    return examples;
}

void fuzz::Try(std::string_view input) {
    static const TemporaryFolder folder;
    if (DataFiles::Folder().empty()) DataFiles::Open(folder.path);
    if (!input.empty())
        kFiles[static_cast<unsigned char>(input.front()) % kFiles.size()](input.substr(1));
}
