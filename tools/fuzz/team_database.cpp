// The team database of the single-player game, as its reader finds the saved copy in the data
// folder: any text, any bytes under the game's own encryption, or the real copy damaged. The first
// byte chooses which.

#include <fmt/format.h>

#include "crypto/cipher.h"
#include "crypto/encoding.h"
#include "crypto/xml_encryption.h"
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/objects.h"
#include "engine/scene/world.h"
#include "fuzzer.h"
#include "game/foundation/players/xml_game_players.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"
#include "protocol/settings.h"

namespace {

using namespace game;
using crypto::XmlEncryption;
using platform::DataFiles;

constexpr auto kKeyName = "yBVIHak";

std::string Key() {
    return XmlEncryption::TripleDesKeyFromPassPhrase(protocol::Settings::Current().filePassPhrase);
}

/// A reader in a world of its own, over a data folder of its own.
struct Reader {
    Reader() {
        world.Install<platform::Services>(
            platform::Services::Options{.dataFolder = folder.path, .recordInsteadOfOpen = true});
        world.AddScene("<Scene><Node name='Database'><XMLGamePlayers/></Node></Scene>");
        database = FindByType<XMLGamePlayers>(Inactive::Include);
        database->LoadXMLFromAssest();
        copyName = database->SavedCopyName();
        builtIn = database->GetXmlDocument().Dump();
        firstCopy = DataFiles::Read(copyName).value();
    }

    TemporaryFolder folder;
    engine::World world;
    Ref<XMLGamePlayers> database;
    std::string copyName, builtIn, firstCopy;
};

Reader& TheReader() {
    static Reader reader;
    return reader;
}

/// Any bytes, encrypted as the reader's own saves are, so that it gets as far as parsing them.
std::string EncryptedCopy(std::string_view plain) {
    const std::string contentKey(32, 'c'), iv(crypto::kAesBlockSize, 'v');
    std::string padded(plain);
    const std::size_t padding = crypto::kAesBlockSize - padded.size() % crypto::kAesBlockSize;
    padded.append(padding - 1, '\0');
    padded += static_cast<char>(padding);
    const std::string value =
        iv + crypto::Encrypt(crypto::Cipher::AesCbc, padded, contentKey, iv, crypto::Padding::None);
    const std::string wrapped = XmlEncryption::WrapKey(
        Key(), contentKey, [](std::size_t count) { return std::string(count, 'w'); });
    return fmt::format(
        R"(<EncryptedData xmlns="http://www.w3.org/2001/04/xmlenc#" )"
        R"(Type="http://www.w3.org/2001/04/xmlenc#Element">)"
        R"(<EncryptionMethod Algorithm="http://www.w3.org/2001/04/xmlenc#aes256-cbc"/>)"
        R"(<KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#"><EncryptedKey )"
        R"(xmlns="http://www.w3.org/2001/04/xmlenc#"><EncryptionMethod )"
        R"(Algorithm="http://www.w3.org/2001/04/xmlenc#kw-tripledes"/><KeyInfo )"
        R"(xmlns="http://www.w3.org/2000/09/xmldsig#"><KeyName>{}</KeyName></KeyInfo>)"
        R"(<CipherData><CipherValue>{}</CipherValue></CipherData></EncryptedKey></KeyInfo>)"
        R"(<CipherData><CipherValue>{}</CipherValue></CipherData></EncryptedData>)",
        kKeyName, crypto::ToBase64(wrapped), crypto::ToBase64(value));
}

/// The first load's copy with the input written over it, from the place its first two bytes give.
std::string DamagedCopy(std::string_view damage) {
    std::string copy = TheReader().firstCopy;
    if (damage.size() < 2) return copy;
    const std::size_t at =
        (static_cast<unsigned char>(damage[0]) << 8 | static_cast<unsigned char>(damage[1])) *
        copy.size() / 0x10000;
    damage.remove_prefix(2);
    copy.replace(at, std::min(damage.size(), copy.size() - at), damage);
    return copy;
}

constexpr std::array kCopies{+[](std::string_view bytes) { return std::string(bytes); },
                             EncryptedCopy, DamagedCopy};

/// The saved copy as another reader decrypts it.
std::string DecryptedCopy(const Reader& reader) {
    xml::Element copy = xml::Parse(DataFiles::Read(reader.copyName).value());
    XmlEncryption::Decrypt(copy, Key(), kKeyName);
    return copy.Dump();
}

}  // namespace

std::vector<std::string> fuzz::Examples() {
    // One team of the built-in database: the whole of it would make every run slow.
    xml::Element oneTeam = TheReader().database->GetXmlDocument();
    oneTeam.children.resize(1);
    oneTeam.children[0].children.resize(1);
    const std::string builtIn = oneTeam.Dump();
    constexpr auto kSmall =
        "<groups><teams type='ODI'><team id='A'><name>Avon</name><battingrank>3</battingrank>"
        "<bowlingrank>4</bowlingrank><players><p id='1' battingorder='1' unlocked='False'>"
        "<name>Ann Able</name><captain>Yes</captain><wicketkeeper>No</wicketkeeper>"
        "<battingstyle>Right</battingstyle><bowlingstyle>Left</bowlingstyle>"
        "<battingskill>61.5</battingskill><bowlingskill>40</bowlingskill>"
        "<bowlingtype>fast</bowlingtype><faceid>A_1</faceid><jerseynum>7</jerseynum>"
        "<jerseyname>ABLE</jerseyname><matches_played>0</matches_played>"
        "<matches_won>0</matches_won><total_runs>0</total_runs><high_score>0</high_score>"
        "<fours>0</fours><sixers>0</sixers><fifties>0</fifties><hundreds>0</hundreds>"
        "<avg_strike_rate>0</avg_strike_rate><mom_awards>0</mom_awards></p></players></team>"
        "</teams></groups>";
    return {'\0' + builtIn,           std::string("\0", 1) + kSmall,
            '\1' + builtIn,           std::string("\1", 1) + kSmall,
            std::string("\2\0\0", 3), std::string("\2\x80\0", 3) + "AAAA"};
}

void fuzz::Try(std::string_view input) {
    if (input.empty()) return;
    Reader& reader = TheReader();
    const std::string copy =
        kCopies[static_cast<unsigned char>(input.front()) % kCopies.size()](input.substr(1));
    // Quicker than `DataFiles::Write`, which waits for the disk.
    files::Write(DataFiles::Path(reader.copyName), copy);

    const Ref<XMLGamePlayers>& database = reader.database;
    const auto& teams = database->GetTeamsList();
    const std::string loaded = database->GetXmlDocument().Dump();
    Expect(database->GetXmlDocument().name == "groups", "the reader holds a plain database");
    Expect(DecryptedCopy(reader) == loaded, "the copy decrypts to what was read");
    // A copy that gave way to the built-in database leaves nothing more to try: the tests cover
    // the built-in one.
    if (loaded == reader.builtIn) return;

    // Every query and edit of the screens that follow.
    for (const auto& [type, ofType] : teams) {
        if (ofType.empty()) continue;
        const std::string& id = ofType.begin()->first;
        const PlayerList squad = database->LoadTeamSquadFromTeamType(type, id);
        database->GetTeamNameFromId(type, id);
        if (squad->empty()) continue;
        const MatchPlayer first = squad->front();
        database->UpdatePlayerBattingOrder(true, id, first, static_cast<int>(squad->size()));
        MatchPlayer captain = first;
        captain.isCaptain = true;
        database->SaveEditedPlayerInfo(false, id, first, captain, false);
        break;
    }
    database->LoadXMLFromAssest();
    Expect(DecryptedCopy(reader) == database->GetXmlDocument().Dump(), "an edit reads back");
}
