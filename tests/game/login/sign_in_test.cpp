#include "app/shell/command_line.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/session/facade/server_manager.h"
#include "game/session/login/login_popup.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/custom_www_form.h"
#include "game/session/store/data_bank_manager.h"
#include "login_test.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"
#include "protocol/settings.h"
#include "server/server.h"
#include "server/store/database.h"
#include "support/api_client.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class SignInTest : public LoginTest {
protected:
    static const ORVA_UserData& User() { return DataBankManager::Instance()->User(); }

    void Type(const std::string& field, const std::string& text) {
        Drive(fmt::format(
            "tap {}\nkey down LeftControl\nkey press A\nkey up LeftControl\ntype \"{}\"", field,
            text));
    }

    void RegisterAnn() {
        OpenLogin();
        Drive("tap Login/Register\nwait 0.3");
        Type("Email", "ann@example.com");
        Drive("tap Confirm\nwait node Code");
    }
};

TEST_F(SignInTest, ARegistrationGetsInWithTheMailedCodeAndNoOtherAndLogsNoSecret) {
    RegisterAnn();
    const std::string code = TakeMailedCode();
    Type("Code", code.substr(0, 5));
    EXPECT_THROW(Drive("tap Submit"), drive::Failure);

    Type("Code", code == "000000" ? "111111" : "000000");
    Drive("tap Submit\nwait text \"That code is not right.\"");
    EXPECT_FALSE(AuthPlayerPrefbs::GetPlayerAuth());

    Type("Code", code);
    Drive("tap Submit\nwait control \"ACCEPT\"\ntap \"ACCEPT\"\nwait scene MainScene_NFTMode");
    EXPECT_TRUE(DataBankManager::Instance()->Is_This_RegisterUser());

    const protocol::Settings& settings = protocol::Settings::Current();
    const std::string log = Logged();
    ASSERT_THAT(log, HasSubstr("api/v1/user/login"));
    for (const std::string& secret :
         {AuthPlayerPrefbs::GetPlayerAuth()->BearerToken(), AfterAuthWWWForm().Password(),
          settings.beforeLoginKey, settings.textPassPhrase, settings.filePassPhrase,
          platform::Services::GetDevice().facts.uniqueIdentifier, User()._id, code,
          std::string("ann@example.com")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

// The minute reads from "00:59 sec(s)" to "00:00 sec(s)", never "00:60".
TEST_F(SignInTest, AnotherCodeCanBeAskedForOnlyAfterTheCountdown) {
    RegisterAnn();
    EXPECT_TRUE(Shows("00:59 sec(s)"));
    TakeMailedCode();
    RunFor(55);
    EXPECT_TRUE(Shows("00:04 sec(s)"));
    EXPECT_THROW(Drive("tap Send"), drive::Failure);
    Drive("wait text \"00:00 sec(s)\" 5\nwait control Send 2\ntap Send\nwait text \"00:59\"");
    EXPECT_EQ(TakeMailedCode().size(), 6u);
}

// The server keeps the first code live for a minute and refuses a second: the form opens for
// the first code as if it had just been sent, and that code signs in.
TEST_F(SignInTest, ACodeAlreadySentIsTypedInTheFormOpenedAgain) {
    RegisterAnn();
    const std::string code = TakeMailedCode();
    Drive(
        "wait 20\ntap EmailPopup/Frame/Close\nwait control Login/LogIn\ntap Login/LogIn\nwait 0.3");
    EXPECT_THROW(Drive("wait node Code 0.1"), drive::Failure);
    Type("Email", "ann@example.com");
    // What is left of the server's minute, written as the first code's countdown.
    Drive("tap Send\nwait node Code\nwait text \" sec(s)\"");
    EXPECT_TRUE(Shows("00:39 sec(s)")) << "some 20 s of the minute had gone";
    EXPECT_FALSE(Shows("already been sent"));
    EXPECT_THROW(Drive("tap Send"), drive::Failure);
    EXPECT_THROW(TakeMailedCode(), std::runtime_error) << "no second code";

    Type("Code", code);
    Drive("tap Submit\nwait control \"ACCEPT\"\ntap \"ACCEPT\"\nwait scene MainScene_NFTMode");
}

TEST_F(SignInTest, TheNextStartSignsInByItselfUntilThePlayerLogsOut) {
    SignIn(0);
    const std::string id = User()._id;
    EXPECT_EQ(platform::Prefs::GetInt("IsTutorialEnabled"), 1);
    Quit();

    Drive("wait scene MainScene_NFTMode");
    EXPECT_EQ(User()._id, id);

    ServerManager::Instance->Logout();
    OpenLogin();
    EXPECT_FALSE(AuthPlayerPrefbs::GetPlayerAuth());
    EXPECT_EQ(FindAllByType<ServerManager>(Inactive::Include).size(), 1u);
    Drive("tap Login/Guest\nwait scene MainScene_NFTMode\nwait no text \"Tips:\" 1");
}

TEST_F(SignInTest, ASavedSignInThatTheServerRefusesLeadsBackToTheLoginPanel) {
    SignIn();
    EXPECT_EQ(platform::Prefs::GetInt("IsTutorialEnabled"), 0);
    AuthPlayerPrefbs::SavePlayerAuth({"someone", std::string(120, 'x')});
    Quit();
    Drive("wait text \"Logged out\"\ntap \"OK\"\nwait control Login/Guest");
}

TEST_F(SignInTest, AGuestLinksAnAddressOutsideTheSignInScene) {
    SignIn();
    const std::string id = User()._id;
    Build(R"(<Node><Canvas/><Node prefab="Login/LinkPopup" active="true"/></Node>)");
    RunFor(0.3f);
    Type("Email", "bo@example.com");
    Drive("tap Send\nwait node Code");
    Type("Code", TakeMailedCode());
    Drive("tap Confirm\nwait control \"LOGOUT\"\ntap \"LOGOUT\"");

    OpenLogin();
    Drive("tap Login/LogIn\nwait 0.3");
    Type("Email", "bo@example.com");
    Drive("tap Send\nwait node Code");
    Type("Code", TakeMailedCode());
    Drive("tap Submit\nwait scene MainScene_NFTMode");
    EXPECT_EQ(User()._id, id);
}

TEST_F(SignInTest, TheTermsOpenFromTheirLinkAndAreNotAcceptedWithoutANetwork) {
    OpenLogin();
    Drive("tap Login/Guest\nwait control \"ACCEPT\"\nwait 0.5\ntap 410 350");
    platform::Device& device = platform::Services::GetDevice();
    EXPECT_EQ(device.OpenedUrls().size(), 1u);

    device.SetNetworkCut(true);
    Drive("tap \"ACCEPT\"\nwait 0.5\ntap \"Try again\"\nwait 0.5");
    EXPECT_TRUE(Shows("No internet"));
    device.SetNetworkCut(false);
    Drive(
        "tap \"Try again\"\nwait control \"ACCEPT\"\ntap \"ACCEPT\"\nwait scene MainScene_NFTMode");
}

// Without a browser the link's notice comes over the terms; its OK must leave them to accept,
// or nothing on the screen would lead on. The back key does what the OK does: it did nothing.
TEST_F(SignInTest, ALinkOfTheTermsWithNoBrowserGivesTheTermsBack) {
    OpenLogin();
    platform::Device& device = platform::Services::GetDevice();
    device.SetBrowserMissing(true);
    Drive("tap Login/Guest\nwait control \"ACCEPT\"\nwait 0.5");
    for (const char* answer : {"tap \"OK\"", "key press Escape"}) {
        SCOPED_TRACE(answer);
        Drive("tap 410 350\nwait text \"could not be opened\" 2");
        EXPECT_TRUE(Shows("terms-and-conditions"));
        EXPECT_FALSE(Shows("TERMS AND PRIVACY"));
        Drive(fmt::format(
            "{}\nwait text \"TERMS AND PRIVACY\" 2\nwait control \"ACCEPT\" 2\nwait 0.5", answer));
        EXPECT_FALSE(Shows("could not be opened"));
    }
    device.SetBrowserMissing(false);
    // The terms are accepted by their ACCEPT alone, never by the back key.
    Drive("key press Escape\nwait 0.5");
    EXPECT_TRUE(Shows("TERMS AND PRIVACY"));
    Drive("tap \"ACCEPT\"\nwait scene MainScene_NFTMode");
}

TEST_F(SignInTest, BeforeTheSignInTheLinksSayWhatToDoFromHere) {
    OpenLogin();
    // The settings that the guest's words send him to only exist once he is in.
    Drive("tap Links/Market\nwait text \"choose Register\" 2\ntap \"OK\"");
    EXPECT_FALSE(Shows("Link account"));

    platform::Device& device = platform::Services::GetDevice();
    device.SetBrowserMissing(true);
    Drive("tap Links/Terms\nwait text \"could not be opened\" 2");
    EXPECT_TRUE(Shows("terms-and-conditions"));
    device.SetBrowserMissing(false);
}

// The embedded server's records cut short by a full disk, overwritten at their head or deeper in,
// emptied, removed, or with a byte of the account's record turned (every page still sound): the
// game opens and says once, in the same words, what was lost, keeps the old file where there is
// one, and asks for a new sign-in, with no "Logged out" over the words.
TEST_F(SignInTest, LostServerRecordsAreToldOnceAndTheGuestSignsInAfresh) {
    SignIn();
    const std::string firstAccount = User()._id;
    Quit();
    const std::filesystem::path database = data.path / "server/server.sqlite";
    const std::string whole = files::Read(database).value();
    ASSERT_GT(whole.size(), 12288u);
    const struct {
        const char* name;
        std::optional<std::string> file;
        const char* keptAs;
        /// Turns one byte of the account's record in place of writing the file.
        const char* turn = nullptr;
    } losses[] = {
        {"cut short", whole.substr(0, whole.size() / 2), "server.sqlite.damaged"},
        {"overwritten", std::string(4096, 'x') + whole.substr(4096), "server.sqlite.damaged.2"},
        {"pages spoiled past the first",
         whole.substr(0, 4096) + std::string(8192, 'x') + whole.substr(12288),
         "server.sqlite.damaged.3"},
        {"emptied", "", "server.sqlite.damaged.4"},
        {"removed", std::nullopt, nullptr},
        {"a key's colon turned in the account's record", std::nullopt, "server.sqlite.damaged.5",
         "UPDATE accounts SET record = substr(record, 1, instr(record, ':') - 1) || ';' || "
         "substr(record, instr(record, ':') + 1)"},
        {"the first character of the account's record turned", std::nullopt,
         "server.sqlite.damaged.6", "UPDATE accounts SET record = 'z' || substr(record, 2)"},
    };
    std::string account = firstAccount;
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.name);
        std::optional<std::string> kept = loss.file;
        if (loss.turn) {
            server::Database(database).Run(loss.turn);
            kept = files::Read(database);
        } else if (loss.file) {
            files::Write(database, *loss.file);
        } else {
            for (const char* end : {"", "-wal", "-shm"})
                std::filesystem::remove(database.string() + end);
        }
        Drive("wait text \"lost its records\" 30");
        EXPECT_TRUE(Shows("coins, gems, cards and level"));
        if (loss.keptAs) {
            EXPECT_TRUE(Shows(loss.keptAs));
            EXPECT_EQ(files::Read(database.parent_path() / loss.keptAs), kept);
        } else {
            EXPECT_FALSE(Shows("kept as"));
        }
        Drive("tap DamagedFiles/Popup/Frame/Buttons/Ok\nwait no text \"lost its records\" 2");
        Drive("wait control Login/Guest 10\nwait 1");
        EXPECT_FALSE(Shows("Logged out"));
        EXPECT_FALSE(Shows("lost its records"));
        Drive("tap Login/Guest\nwait scene MainScene_NFTMode");
        EXPECT_NE(User()._id, account);
        account = User()._id;
        Quit();
    }
}

// A device's identity that cannot be read is replaced. Signed in, the player keeps his account and
// is told only that; signed out, a guest starts a new one.
TEST_F(SignInTest, ANewDeviceIdentitySaysWhatBecomesOfTheAccount) {
    SignIn();
    const std::string account = User()._id;
    Quit();
    files::Write(data.path / "device_id", "my own device\n");
    Drive("wait text \"identity could not be read\" 30");
    EXPECT_TRUE(Shows("still signed in"));
    EXPECT_FALSE(Shows("new account"));
    Drive("tap DamagedFiles/Popup/Frame/Buttons/Ok\nwait scene MainScene_NFTMode");
    EXPECT_EQ(User()._id, account);
    Quit();

    const TemporaryFolder signedOut;
    files::Write(signedOut.path / "device_id", "my own device\n");
    options.game.dataFolder = signedOut.path;
    Drive("wait text \"identity could not be read\" 30");
    EXPECT_TRUE(Shows("a guest starts a new account"));
    EXPECT_FALSE(Shows("still signed in"));
}

TEST_F(SignInTest, ALinkToNoRoomEndsAtHome) {
    options.game.link = "https://example.com/?0,no-such-pot,ABCD1234";
    SignIn();
    EXPECT_THAT(Logged(), HasSubstr("This tournament is not available"));
    EXPECT_FALSE(Shows("Tips:"));
}

TEST_F(SignInTest, ASceneNamedAtTheStartOpensSignedOutOrWithClassicAfterEachSignIn) {
    app::StartIn("Staged/Store", options.game);
    Drive("wait scene Staged/Store\nwait text \"Vault\"");
    EXPECT_FALSE(AuthPlayerPrefbs::GetPlayerAuth());
    Quit();

    // With --classic the player signs in first, and lands there in place of the title screen;
    // signed in already, the next start goes there by itself.
    options.game = {.dataFolder = data.path, .classic = true};
    app::StartIn("Staged/Store", options.game);
    EXPECT_EQ(options.game.firstScene, app::Application::kFirstScene);
    OpenLogin();
    Drive("tap Login/Guest\nwait control \"ACCEPT\"\ntap \"ACCEPT\"\nwait scene Staged/Store");
    EXPECT_TRUE(AuthPlayerPrefbs::GetPlayerAuth());
    // Readied as the title's PLAY readies him: a guest of the single-player game, with its
    // starting balance, given once.
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), GameData::FREE_COINS);
    EXPECT_EQ(MyXMLPrefs::GetPrefsTokens(), GameData::FREE_TOKENS);
    MyXMLPrefs::SavePrefsCoins(123);
    Quit();
    Drive("wait scene Staged/Store 60\nwait text \"Vault\"");
    EXPECT_EQ(MyXMLPrefs::GetPrefsCoins(), 123);
}

// A game started with a seed is dealt what a script of that seed is dealt, the guest's name and
// face and his kit bags among it, so that a run in a window can be held to a scripted one: its
// embedded server draws from that seed too. Without one, the server keeps a chance of its own.
TEST(GameFlags, ASeedFixesTheEmbeddedServersChanceToo) {
    // The names and faces that the game's own server, started as the flags say, deals its first
    // three guests.
    const auto dealt = [](std::vector<std::string> words) {
        app::Application::Options options{.seed = 99};
        glm::ivec2 size;
        CLI::App flags;
        app::AddGameFlags(flags, options, size);
        std::ranges::reverse(words);
        flags.parse(words);
        const TemporaryFolder folder;
        const server::Server embedded(app::Application::EmbeddedServer(options, folder.path));
        std::vector<std::string> guests;
        for (const char* device : {"first", "second", "third"}) {
            const auto user = ApiClient::Guest(embedded.Url(), device).Get("v1/user/find");
            guests.push_back(fmt::format("{} {}", user["userdata"]["nickName"].AsString(),
                                         user["userdata"]["selectedAvatarProfilePic"].Dump()));
        }
        return guests;
    };
    const std::vector<std::string> seven = dealt({"--seed", "7"});
    EXPECT_EQ(dealt({"--seed", "7"}), seven);
    EXPECT_NE(dealt({"--seed", "8"}), seven);
    EXPECT_NE(dealt({"--size", "1024x768"}), dealt({"--size", "1024x768"}))
        << "each server of a game without a seed draws as it pleases";
}

TEST(EmailCheck, SearchesForALowerCaseAddress) {
    for (const char* valid : {"a@b.c", "first.last+x@mail.my-host.org", "write to a@b.co today"})
        EXPECT_TRUE(LoginPopup::IsEmailValid(valid)) << valid;
    for (const char* invalid : {"", "a@b", "@b.c", "a@B.com", "a.@b.c", "a@-b.c", "a@b-.c", "a@b."})
        EXPECT_FALSE(LoginPopup::IsEmailValid(invalid)) << invalid;
}

}  // namespace
}  // namespace game
