/*
 * Checks what the game keeps on the player's own disk: encrypted texts and documents, coin and
 * token balances, unlock lists and pictures. A balance lives in myps.xml, while the settings hold
 * a copy of the last saved one and, during a save, the pending new file. A read first finishes a
 * pending save, then falls back on the copy if the file is damaged, and sets the damaged file
 * aside with a notice for the player. The tests damage one of these places at a time and then read
 * through MyXMLPrefs, so they depend on which call writes which place.
 */
#include <gmock/gmock.h>

#include "crypto/cipher.h"
#include "crypto/encoding.h"
#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/crypto/file_cipher.h"
#include "game/foundation/crypto/xml_encryptor_helper.h"
#include "game/foundation/start_up/title_splash_manager.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/foundation/storage/prefs_lists.h"
#include "game/foundation/util/utils.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"
#include "support/fake_http_server.h"
#include "support/services_test.h"
#include "support/tests_folder.h"

namespace game {
namespace {

using platform::DataFiles;
using platform::Prefs;

class LocalDataTest : public ServicesTest {
protected:
    LocalDataTest() { StartServices(); }
};

// These files are only read. A test copies their bytes into the data folder under the name that
// the game uses.
std::filesystem::path Damaged(std::string_view name) {
    return TestsFolder() / "fixtures/damaged" / name;
}

TEST_F(LocalDataTest, TextsAreEncryptedAfreshUnderThePassPhraseOfTheSettings) {
    // Made with the openssl command.
    const std::string known = "AAECAwQFBgcICQoLDA0ODw==@@@@@FzyZjd1ArL56Ao5LOr9NlA==";
    // The text has two base 64 parts with @@@@@ between them, and whatever follows a second
    // separator is ignored.
    EXPECT_EQ(XmlEncryptorHelper::DecryptString(known + "@@@@@ignored"), "howzat");
    const std::string sealed = XmlEncryptorHelper::EncryptString("छक्का");
    // Equal texts must not give equal results, so a test can compare only what comes back from
    // decryption.
    EXPECT_NE(sealed, XmlEncryptorHelper::EncryptString("छक्का"));
    EXPECT_EQ(XmlEncryptorHelper::DecryptString(sealed), "छक्का");
    EXPECT_EQ(XmlEncryptorHelper::EncryptString(""), "");
    // A missing separator, parts that are no base 64 and parts that are too short end in the same
    // exception, so a caller has one type to catch.
    for (const char* damaged : {"no separator", "!@@@@@!", "AAAA@@@@@AAAA"}) {
        EXPECT_THROW(XmlEncryptorHelper::DecryptString(damaged), crypto::CipherError) << damaged;
    }
    // The pass phrase is looked up at each call. Changing it makes texts stored earlier
    // unreadable.
    protocol::Settings::Current().textPassPhrase = "another";
    EXPECT_THROW(XmlEncryptorHelper::DecryptString(known), crypto::CipherError);
}

TEST_F(LocalDataTest, ADocumentKeepsOnlyItsRootInTheClear) {
    // The escaped sign and the empty row are here because a careless round trip would lose or
    // change them.
    xml::Element root = xml::Parse(R"(<table mode="a"><row runs="4">1 &lt; 2</row><row/></table>)");
    const std::string before = root.Dump();
    XmlEncryptorHelper::Encrypt(root);
    EXPECT_TRUE(root.children.empty());
    // Going through text shows that the encrypted root can be stored and parsed again, not just
    // undone in memory.
    root = xml::Parse(root.Dump());
    EXPECT_EQ(root.Attribute("mode"), "a");
    XmlEncryptorHelper::Decrypt(root);
    EXPECT_EQ(root.Dump(), before);
}

TEST_F(LocalDataTest, BalancesLiveInAnEncryptedFileAndADamagedOneGivesWayToTheLastSaved) {
    using namespace std::string_view_literals;
    Prefs::SetInt("S_PREFS_TOTAL_COINS", 9);
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 0);
    // A balance is never taken below none.
    MyXMLPrefs::DeductTokens(3);
    EXPECT_EQ(MyXMLPrefs::GetPrefsTokens(), 0);
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 9);
    // The 9 in the plain settings isn't part of the sum: the result is 50 and not 59.
    MyXMLPrefs::AddCoins(50);
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 50);
    // The literal is cut in pieces because \0 followed by a digit such as 7 would be read as one
    // octal escape. The sv suffix keeps the zero bytes, which would end an ordinary C string, and
    // makes the length 16.
    constexpr auto kKey =
        "4\0"
        "7\0Q\0R\0T\0"
        "9\0"
        "3\0#\0"sv;
    EXPECT_THAT(
        crypto::Decrypt(crypto::Cipher::AesCbc, DataFiles::Read("myps.xml").value(), kKey, kKey),
        testing::HasSubstr("<prefs_tokens>0</prefs_tokens><prefs_coins>50</prefs_coins>"));

    // Sixteen bytes are one full AES block, so the length alone doesn't give the damage away and
    // decryption has to fail.
    DataFiles::Write("myps.xml", "sixteen bytes!!!");
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 50);
    EXPECT_EQ(DataFiles::Read("myps.xml.damaged"), "sixteen bytes!!!");
    // What was never read as a balance is never saved as one.
    const std::optional<std::string> before = DataFiles::Read("myps.xml");
    // One field is no number and the other is too large for an int. The save is refused as a
    // whole, and the file keeps its very bytes.
    MyXMLPrefs::SaveMyPrefs({.prefs_tokens = "x", .prefs_coins = "99999999999"});
    EXPECT_EQ(DataFiles::Read("myps.xml"), before);
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 50);
}

// One field that does not read as its kind is damage, as a file that cannot be read is: the
// balances come back as last saved, the player is told what they are, and the next save starts
// from them, never from none.
TEST_F(LocalDataTest, ABalanceFieldThatIsNoCountGivesWayToTheLastSaved) {
    using State = MyXMLPrefs::PrefsState;
    // The cases cover what a lenient parser would let through: a leading number as in 1e9, a sign,
    // a value beyond an int, and one that fits an int but exceeds the most that is kept. In a
    // removed field there is nothing to parse at all.
    const struct {
        const char* name;
        State file;
    } cases[] = {
        {"coins abc", {.prefs_tokens = "95", .prefs_coins = "abc"}},
        {"coins NaN", {.prefs_tokens = "95", .prefs_coins = "NaN"}},
        {"coins 1e9", {.prefs_tokens = "95", .prefs_coins = "1e9"}},
        {"coins -1", {.prefs_tokens = "95", .prefs_coins = "-1"}},
        {"coins beyond an int", {.prefs_tokens = "95", .prefs_coins = "99999999999"}},
        {"coins the least int", {.prefs_tokens = "95", .prefs_coins = "-2147483648"}},
        {"coins beyond the most kept", {.prefs_tokens = "95", .prefs_coins = "1000000000"}},
        {"coins removed", {.prefs_tokens = "95"}},
        {"tokens x", {.prefs_tokens = "x", .prefs_coins = "49000"}},
        {"tokens removed", {.prefs_coins = "49000"}},
    };
    // Saving through MyXMLPrefs also refreshes the copy in the settings. That copy is what the
    // cases below fall back on.
    MyXMLPrefs::SavePrefsCoins(49'000);
    MyXMLPrefs::SavePrefsTokens(95);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // PrefsState::Save writes just the file, so the copy in the settings still holds 49,000
        // and 95.
        c.file.Save("myps.xml");
        const std::string damaged = DataFiles::Read("myps.xml").value();
        EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 49'000);
        EXPECT_EQ(MyXMLPrefs::GetPrefsTokens(), 95);
        // TakeSetAside hands over the notices and empties the list. Two reads give one notice,
        // because the first read already put a good file back.
        const std::vector<DataFiles::SetAsideFile> told = DataFiles::TakeSetAside();
        EXPECT_EQ(told.size(), 1u);
        // told[0] below needs an entry, and going on with the next case still lets the others
        // report.
        if (told.empty()) continue;
        EXPECT_THAT(told[0].instead, testing::HasSubstr("last saved, 49,000 coins and 95 tokens"));
        EXPECT_EQ(DataFiles::Read(told[0].damagedName), damaged);

        // Adding 300 gives 49,300 only if the save started from the restored balance. Taking the
        // 300 off again leaves 49,000 for the next case.
        MyXMLPrefs::AddCoins(300);
        EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 49'300);
        MyXMLPrefs::DeductCoins(300);
    }
    // A field that is there but empty is never written either.
    DataFiles::Write("myps.xml", file_cipher::Encrypt("<PrefsState><prefs_tokens>95</prefs_tokens>"
                                                      "<prefs_coins></prefs_coins></PrefsState>"));
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 49'000);
    EXPECT_EQ(DataFiles::TakeSetAside().size(), 1u);
}

TEST_F(LocalDataTest, ABalanceIsStoredWithTheSettingsAndOneCutShortIsFinishedAtTheNextRead) {
    // What was bought is on the disk with what it cost, and nothing is left pending.
    Prefs::SetInt("S_BOUGHT", 1);
    // S_BOUGHT has been set but not saved. AddCoins has to write it along with the balance, or the
    // Load below would lose it.
    MyXMLPrefs::AddCoins(50);
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("S_BOUGHT"), 1);
    EXPECT_FALSE(Prefs::HasKey(MyXMLPrefs::kPendingKey));
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 50);

    // A run that stopped after the settings took the new file, and before the file was written.
    MyXMLPrefs::PrefsState{.prefs_coins = "20"}.Save("copy.xml");
    // The pending value is the whole encrypted file in base 64. copy.xml serves only to produce
    // those bytes, and myps.xml still says 50.
    Prefs::SetString(MyXMLPrefs::kPendingKey,
                     crypto::ToBase64(DataFiles::Read("copy.xml").value()));
    Prefs::Save();
    Prefs::Load();
    // The pending 20 wins over the 50 in the file, because it is the newer of the two.
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 20);
    MyXMLPrefs::AddCoins(5);
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey(MyXMLPrefs::kPendingKey));
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 25);

    // A copy that can't be read is dropped, and the file stands: one that is no base 64, and one
    // that is but holds no balances.
    for (const std::string& pending :
         {std::string("not base 64!"),
          crypto::ToBase64(engine::files::Read(Damaged("myps_cut.xml")).value())}) {
        // Dropping the key matters as much as ignoring it: a bad copy left in place would be tried
        // again at each read.
        Prefs::SetString(MyXMLPrefs::kPendingKey, pending);
        EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 25);
        EXPECT_FALSE(Prefs::HasKey(MyXMLPrefs::kPendingKey));
    }
}

// A file deleted, cut short or overwritten: the classic player keeps the coins that he had, is
// told of a damaged one, and is never given the new player's 100,000 again.
TEST_F(LocalDataTest, ALostOrDamagedBalanceFileNeverGivesTheStartingBalanceAgain) {
    EXPECT_TRUE(MyXMLPrefs::IsNewPlayer());
    // ReadyPlayer gives the starting balance to a new player only. Taking 51,000 from the 100,000
    // leaves the 49,000 that the loop expects.
    TitleSplashManager::ReadyPlayer();
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), GameData::FREE_COINS);
    MyXMLPrefs::DeductCoins(51'000);
    EXPECT_TRUE(DataFiles::TakeSetAside().empty());

    // The empty name stands for a file that was deleted. Nothing is left to set aside then, so no
    // notice is due.
    for (const char* damage : {"", "myps_cut.xml", "myps_text.xml"}) {
        SCOPED_TRACE(damage);
        DataFiles::Remove("myps.xml");
        if (*damage) DataFiles::Write("myps.xml", engine::files::Read(Damaged(damage)).value());
        // This plays the next start of the game, the moment at which a player without a readable
        // file could be taken for a new one.
        TitleSplashManager::ReadyPlayer();
        EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 49'000);
        EXPECT_EQ(MyXMLPrefs::GetPrefsTokens(), GameData::FREE_TOKENS);
        const std::vector<DataFiles::SetAsideFile> told = DataFiles::TakeSetAside();
        // Each damage reports on its own: nothing here ends the loop.
        EXPECT_EQ(told.size(), *damage ? 1u : 0u);
        if (*damage && !told.empty())
            EXPECT_THAT(told[0].instead, testing::HasSubstr("last saved"));
    }
    // The second damaged file gets a number of its own, so the first one isn't overwritten.
    EXPECT_EQ(DataFiles::Read("myps.xml.damaged.2"), engine::files::Read(Damaged("myps_text.xml")));

    // A settings file of an older game has no copy: the balances start again from none.
    Prefs::DeleteKey(MyXMLPrefs::kCopyKey);
    DataFiles::Write("myps.xml", engine::files::Read(Damaged("myps_cut.xml")).value());
    TitleSplashManager::ReadyPlayer();
    // With neither file nor copy the balance is 0 and not the starting one, since the player still
    // isn't new.
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 0);
    EXPECT_THAT(DataFiles::TakeSetAside().at(0).instead, testing::HasSubstr("from none"));
}

TEST_F(LocalDataTest, UnlockListsTakeWhatFitsAndAResetLeavesTheFreeStadium) {
    Prefs::SetString("S_UNLOCKED_STADIUM_IDS", "s1;s2;s3;");
    Prefs::SetString("S_UNLOCKED_FORMAT_IDS", "1;2;3;4;5;6;7;8;9;10;11;12;");
    PreferenceUtility::SetUnlockStadiumsToLocalPrefs();
    PreferenceUtility::SetUnlockedTournamentsToLocalPrefs();
    // The first place holds the free stadium 4 whatever was stored there, so s1 gives way to it.
    // Of the twelve formats the list has room for ten.
    EXPECT_EQ(PreferenceUtility::GetUnlockedStadiumIdsInServerFormat(), "4;s2;s3;");
    EXPECT_EQ(PreferenceUtility::GetUnlockedTournamentIdsInServerFormat(), "1;2;3;4;5;6;7;8;9;10;");
    PreferenceUtility::AddXPs(700);
    PreferenceUtility::DeductXPs(1);
    EXPECT_EQ(PreferenceUtility::GetCurXPLevel(), 1);

    PreferenceUtility::AddCoins(5);
    // The contents don't matter: the reset has to delete this file too, so it must exist first.
    DataFiles::Write("pmc.xml", "x");
    PreferenceUtility::ResetAllPrefs();
    EXPECT_FALSE(DataFiles::Exists("myps.xml") || DataFiles::Exists("pmc.xml"));
    EXPECT_EQ(PreferenceUtility::GetCurXPLevel(), 0);
    EXPECT_EQ(PreferenceUtility::GetUnlockedStadiumIdsInServerFormat(), "4;");
    // A reset rewrites the list at its full length of 22 places, not just the free one.
    EXPECT_EQ(prefs_lists::Get(PreferenceUtility::kStadiumUnlocksKey).size(), 22);
}

TEST_F(LocalDataTest, PicturesStayInsideTheirFolder) {
    const Texture picture(3, 2, kWhite);
    // The keys try to leave the folder, name a subfolder with either kind of slash, or hide a zero
    // byte. That last string is built with its length, as the zero would otherwise end it.
    for (const std::string& key :
         {std::string("../up"), std::string("a/b"), std::string("a\\b"), std::string("a\0b", 3)}) {
        Utils::SaveImage(picture, key);
        EXPECT_FALSE(Utils::GetImage(key));
    }
    // A refused key leaves no trace: the folder isn't made, and up.png is where ../up would have
    // ended.
    EXPECT_FALSE(DataFiles::Exists("DownloadedImages") || DataFiles::Exists("up.png"));

    Utils::SaveImage(picture, "Popup_1");
    EXPECT_EQ(Utils::GetImage("Popup_1")->Width(), 3);
    Utils::DeleteImage("Popup_1");
    EXPECT_FALSE(Utils::GetImage("Popup_1"));
}

// The address is taken by value because the coroutine outlives the temporary string it is called
// with. A failed download reports a width of 0, so that the waiting test gets an answer in that
// case as well.
Routine Download(std::string url, Pending<int> width) {
    const auto texture = co_await Utils::DownloadImageAsync(url);
    width(texture ? texture->Width() : 0);
}

TEST_F(LocalDataTest, OnlyAGoodAnswerWithAPictureGivesATexture) {
    FakeHttpServer server;
    const std::string png = Texture(3, 2).EncodePng();
    // A good picture under status 404 is refused, and so is a 200 whose body is no picture. The
    // width 3 can come only from the first case.
    for (const auto& [status, body, expected] :
         {std::tuple{200, png, 3}, {404, png, 0}, {200, "text", 0}}) {
        server.Answer(FakeHttpServer::Reply{status, body});
        Pending<int> width;
        StartDetached(Download(server.Url(), width));
        // The result may be read only once it is ready, so a timeout has to end the test here.
        ASSERT_TRUE(RunOnlineUntil([&] { return width.IsReady(); }));
        EXPECT_EQ(width.await_resume(), expected);
    }
}

}  // namespace
}  // namespace game
