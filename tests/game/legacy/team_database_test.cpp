/*
 * Tests how XMLGamePlayers loads the team database, answers queries from it and saves edits, with
 * the encrypted copy on disk as the common thread. A load uses that copy when it is sound and
 * otherwise the built-in database, and leaves a fresh copy behind. The tests decrypt the copy
 * themselves, so they check what was really stored and not only what the component holds in
 * memory. The auction league goes through the same component but has its own file and root
 * element.
 */
#include <functional>

#include <gmock/gmock.h>

#include "crypto/xml_encryption.h"
#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"
#include "support/services_test.h"

namespace game {
namespace {

using crypto::XmlEncryption;
using platform::DataFiles;
using platform::Prefs;
using testing::ElementsAre;

// The file name of the encrypted copy for every format used here but the auction league.
constexpr auto kCopy = "fyrteams_20Nov2019";

// Builds one XMLGamePlayers in a scene after the services have started. Building it loads nothing:
// a test has to call a query or a load before the document or the copy exists.
class TeamDatabaseTest : public ServicesTest {
protected:
    TeamDatabaseTest() {
        StartServices();
        Build("<Node name='Database'><XMLGamePlayers/></Node>");
        database = The<XMLGamePlayers>();
    }

    // Derived from the same pass phrase setting as the component's key. A copy encrypted with
    // another key is treated as damaged.
    static std::string Key() {
        return XmlEncryption::TripleDesKeyFromPassPhrase(
            protocol::Settings::Current().filePassPhrase);
    }

    /// The saved copy as another reader sees it.
    static xml::Element DecryptedCopy(const std::string& name = kCopy) {
        // Throws when there is no copy, which fails the test at once. The decryption then works in
        // place, turning the EncryptedData element back into the document's root.
        xml::Element copy = xml::Parse(DataFiles::Read(name).value());
        EXPECT_EQ(copy.name, "EncryptedData");
        XmlEncryption::Decrypt(copy, Key(), "yBVIHak");
        return copy;
    }

    static std::vector<int> Orders(const PlayerList& squad) {
        std::vector<int> orders;
        for (const MatchPlayer& player : *squad) orders.push_back(player.battingOrder);
        return orders;
    }

    // Relies on the squad being sorted by batting order from 1 without gaps, so order 9 is at
    // index 8. The player is returned by value and so keeps its old fields after later edits. The
    // load behind it also replaces MyTeamFullSquad.
    MatchPlayer PlayerOf(const std::string& type, const std::string& team, int battingOrder) {
        return database->LoadTeamSquadFromTeamType(type, team)->at(battingOrder - 1);
    }

    Ref<XMLGamePlayers> database;
};

TEST_F(TeamDatabaseTest, AFirstLoadLeavesAnEncryptedCopyThatDecryptsToTheSameTeams) {
    ASSERT_FALSE(DataFiles::Exists(kCopy));
    const auto& teams = database->GetTeamsList();
    const std::string loaded = database->GetXmlDocument().Dump();
    EXPECT_EQ(database->GetXmlDocument().name, "groups");
    EXPECT_EQ(DecryptedCopy().Dump(), loaded);

    // Every team type has the teams that the wheels count on.
    for (const auto& [type, count] : GameData::TeamsInTeamType) {
        // Asserted and not just expected, because the next line dereferences the result.
        ASSERT_TRUE(teams.Find(type)) << type;
        EXPECT_EQ(std::ssize(*teams.Find(type)), count) << type;
    }
    // Kept before the second load because that load writes the copy again: the document stays the
    // same but the bytes differ.
    const std::string firstCopy = *DataFiles::Read(kCopy);
    database->LoadXMLFromAssest();
    EXPECT_EQ(database->GetXmlDocument().Dump(), loaded) << "the second load reads the copy";
    EXPECT_NE(*DataFiles::Read(kCopy), firstCopy) << "with a content key of its own";
}

TEST_F(TeamDatabaseTest, ADamagedCopyFallsBackOnTheBuiltInDatabaseAndIsReplaced) {
    database->LoadXMLFromAssest();
    const std::string builtIn = database->GetXmlDocument().Dump();
    // A copy of the document, since Encrypt changes the element it is given and the component's
    // own must stay whole.
    xml::Element otherKey = database->GetXmlDocument();
    XmlEncryption::Encrypt(otherKey, "groups",
                           XmlEncryption::TripleDesKeyFromPassPhrase("00AAA00!"), "yBVIHak");
    // Copies that decrypt, but that the queries or edits would fail on at every later load.
    const auto encrypted = [&](const std::function<void(xml::Element&)>& damage) {
        // Works on a copy, so each case starts from the sound document and carries only its own
        // damage.
        xml::Element document = database->GetXmlDocument();
        damage(document);
        // The name is read after the damage, so the case with another root still encrypts its
        // renamed element. The right key is used on purpose: these copies decrypt well and must be
        // refused for their content.
        XmlEncryption::Encrypt(document, document.name, Key(), "yBVIHak");
        return document.Dump();
    };
    const auto firstTeam = [](xml::Element& document) -> xml::Element& {
        return document.children.at(0).children.at(0);
    };
    const auto firstPlayer = [&](xml::Element& document) -> xml::Element& {
        for (xml::Element& child : firstTeam(document).children) {
            if (child.name == "players") return child.children.at(0);
        }
        // Should the database change its shape, this stops the test instead of letting a case run
        // without any damage.
        throw std::logic_error("a team without players");
    };
    const struct {
        const char* what;
        std::string copy;
    } cases[] = {
        {"not XML", "<EncryptedData><CipherData>"},
        {"another key", otherKey.Dump()},
        {"no cipher value", "<EncryptedData xmlns='http://www.w3.org/2001/04/xmlenc#'/>"},
        {"another root", encrypted([](xml::Element& document) { document.name = "teams"; })},
        {"a team without a name", encrypted([&](xml::Element& document) {
             std::erase_if(firstTeam(document).children,
                           [](const xml::Element& child) { return child.name == "name"; });
         })},
        {"a player's id that is no number",
         encrypted([&](xml::Element& document) { firstPlayer(document).attributes["id"] = "x"; })},
        {"a shirt number that is no number", encrypted([&](xml::Element& document) {
             for (xml::Element& child : firstPlayer(document).children) {
                 if (child.name == "jerseynum") child.text = "-";
             }
         })},
        {"a team type twice", encrypted([](xml::Element& document) {
             // The first type is added again whole, so every team in it is sound and only the
             // repetition is wrong.
             document.children.push_back(document.children.at(0));
         })},
    };
    for (const auto& [what, copy] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(DataFiles::Write(kCopy, copy));
        // Reads the file just written, although an earlier round has already loaded the teams.
        database->GetTeamsList();
        EXPECT_EQ(database->GetXmlDocument().Dump(), builtIn);
        EXPECT_EQ(database->GetTeamNameFromId("ODI", "NZ"), "NEW ZEALAND");
        // The sound document must also be back on disk, or every later start would meet the
        // damaged copy again.
        EXPECT_EQ(DecryptedCopy().Dump(), builtIn);
    }
}

TEST_F(TeamDatabaseTest, TheTableAnswersByTypeAndIdInUpperCase) {
    database->GetTeamsList();
    const XMLGamePlayers::Team india = database->GetTeam("ODI", "IND");
    EXPECT_EQ(india.name, "INDIA");
    EXPECT_EQ(india.country, "INDIA");
    EXPECT_EQ(india.teamType, "ODI");
    EXPECT_GT(india.battingRank, 0);
    // An unknown id or type gives an empty string or an empty list and does not throw.
    EXPECT_EQ(database->GetTeamNameFromId("ODI", "XYZ"), "");
    EXPECT_EQ(database->GetTeamNameFromId("NOPE", "IND"), "");
    EXPECT_TRUE(database->GetTeamsFromTeamType("NOPE").empty());
    EXPECT_EQ(database->GetTeamsFromTeamType("ODI").front().id, "AFG") << "in document order";
    EXPECT_THAT(database->GetTeamTypesList(),
                ElementsAre("ODI", "TEST", "MPL", "CSL", "ICL", "SBL", "GWK", "HPL", "STREET",
                            "SCHOOL", "CLUB", "STATE", "U19", "TEAMA"));
}

TEST_F(TeamDatabaseTest, ASquadComesInBattingOrderWithItsCaptainAndKeeper) {
    const PlayerList squad = database->LoadTeamSquadFromTeamType("ODI", "NZ");
    ASSERT_EQ(squad->size(), 15u);
    EXPECT_EQ(Orders(squad), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(database->MyTeamFullSquad, squad);
    EXPECT_EQ(database->lastUsedPlayerTeam, "NZ");
    EXPECT_TRUE(database->playerTeamCaptain.isCaptain);
    EXPECT_TRUE(database->playerTeamWicketKeeper.isWicketKeeper);
    const MatchPlayer& opener = squad->front();
    EXPECT_EQ(opener.country, "NEW ZEALAND");
    EXPECT_EQ(opener.teamId, "NZ");
    EXPECT_EQ(opener.teamType, "ODI");
    EXPECT_EQ(opener.name, engine::text::Upper(opener.name));
    EXPECT_TRUE(opener.faceId.starts_with("NZ_"));
    EXPECT_FALSE(opener.unlocked) << "statistics and the flag are not read";

    // An unknown team also empties MyTeamFullSquad, so the squad of the team loaded before does
    // not linger there.
    EXPECT_TRUE(database->LoadTeamSquadFromTeamType("ODI", "XYZ")->empty());
    EXPECT_TRUE(database->MyTeamFullSquad->empty());
}

TEST_F(TeamDatabaseTest, EditsAreSavedAndReadByTheNextLoad) {
    // Both players are read before either is moved. After the first update two players have order
    // 9 and none has order 2, so a lookup by place would then go wrong.
    const MatchPlayer second = PlayerOf("ODI", "ENG", 2);
    const MatchPlayer ninth = PlayerOf("ODI", "ENG", 9);
    database->UpdatePlayerBattingOrder(true, "ENG", second, 9);
    database->UpdatePlayerBattingOrder(true, "ENG", ninth, 2);
    EXPECT_EQ(database->MyTeamFullSquad->at(1).id, ninth.id) << "the side is rebuilt";

    // This copy still has batting order 2 from before the swap. The player is expected at index 8
    // below, so saving the edit must not bring the old order back.
    MatchPlayer edited = second;
    edited.name = "Wes Ashford";
    edited.isCaptain = true;
    edited.jerseyName = "ASHFORD";
    edited.jerseyNum = 7;
    database->SaveEditedPlayerInfo(true, "ENG", second, edited, false);

    // A fresh reader, as after a restart.
    Build("<Node name='Again'><XMLGamePlayers/></Node>");
    Ref<XMLGamePlayers> again = FindByType<XMLGamePlayers>(Inactive::Include);
    // The reader that made the edits and a new one must agree, which shows that the edits reached
    // the file.
    for (const Ref<XMLGamePlayers>& reader : {database, again}) {
        const PlayerList squad = reader->LoadTeamSquadFromTeamType("ODI", "ENG");
        const MatchPlayer& moved = squad->at(8);
        EXPECT_EQ(moved.id, second.id);
        EXPECT_EQ(moved.name, "WES ASHFORD");
        EXPECT_EQ(moved.jerseyNum, 7);
        EXPECT_EQ(squad->at(1).id, ninth.id);
        // Adds one for each captain. The edit made a new one, so a count of 2 would mean that the
        // old captain kept the role.
        int captains = 0;
        for (const MatchPlayer& player : *squad) captains += player.isCaptain;
        EXPECT_EQ(captains, 1) << "the old captain was relieved";
        EXPECT_EQ(reader->playerTeamCaptain.id, second.id);
    }
}

TEST_F(TeamDatabaseTest, StatisticsAreWrittenOnlyForATeamWhosePlayersAllHaveRecords) {
    database->GetTeamsList();
    XMLGamePlayers::Team team = database->GetTeam("ODI", "SL");
    team.players = MakePlayerList(*database->LoadTeamSquadFromTeamType("ODI", "SL"));
    team.players->at(0).total_runs = 88;
    // 131.5 is exact in binary, so its text in the file has no rounding digits.
    team.players->at(0).avg_strike_rate = 131.5f;
    team.players->at(0).unlocked = true;
    team.battingRank = 1;
    database->SaveTeamToXML(team);
    const std::string saved = DecryptedCopy().Dump();
    EXPECT_NE(saved.find("<total_runs>88</total_runs>"), std::string::npos);
    EXPECT_NE(saved.find("<avg_strike_rate>131.5</avg_strike_rate>"), std::string::npos);

    // The list is now one player short of the team in the document, and such a save is refused.
    // The first player is changed as well, so a save that stopped halfway would leave 99 in the
    // file.
    team.players->pop_back();
    team.players->at(0).total_runs = 99;
    EXPECT_THROW(database->SaveTeamToXML(team), std::runtime_error);
    EXPECT_EQ(DecryptedCopy().Dump().find("<total_runs>99</total_runs>"), std::string::npos);
}

TEST_F(TeamDatabaseTest, TheAuctionLeagueHasADatabaseOfItsOwnAtTheDocumentElement) {
    // The format has to be stored first, as SetRootName takes no argument and the choice of
    // database follows the stored format.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatAuction);
    database->SetRootName();
    const auto& teams = database->GetTeamsList();
    EXPECT_EQ(database->GetXmlDocument().name, "teams");
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams.begin()->second.size(), 8u);
    EXPECT_TRUE(DataFiles::Exists("ZOV_AFTER_AUCTION_TEAMS"));
    // Holds because nothing was loaded before the switch.
    EXPECT_FALSE(DataFiles::Exists(kCopy));
}

}  // namespace
}  // namespace game
