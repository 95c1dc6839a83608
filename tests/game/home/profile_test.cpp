/*
 * Checks the pages reached from the home screen's top bar, namely profile and inbox, along with
 * the wallet's web page and the platform's games service. Tests tap through the real scenes and
 * then read the store or the labels; where a change must last, the game is restarted or the page
 * reopened before it is read again. Some replies are handed straight to a panel's callback, which
 * gives exact control over their content. The device and the games service are shared through
 * platform::Services, so a test sets them up before the code that uses them runs.
 */
#include "engine/ui/text_field.h"
#include "game/home/inbox/notification_panel.h"
#include "game/home/profile/games_service_manager.h"
#include "game/home/profile/profile_info_manager.h"
#include "game/home/wallet/web_view_panel.h"
#include "game/session/facade/server_manager.h"
#include "home_test.h"
#include "platform/device/app_services.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

class ProfileTest : public HomeTest {
protected:
    // Needs the home screen in front, since the tap goes to its top bar.
    void Open() { Drive("tap TopBar/Profile\nwait 4"); }
    static Ref<ui::TextField> NameField() { return At("NameField")->Get<ui::TextField>(); }
    // The tap comes first to enter the field, and Return hands the name in. The wait leaves time
    // for the outcome, so callers can read the field or the message at once.
    void Rename(const std::string& name) {
        Drive("tap NameField");
        NameField()->SetText(name);
        Drive("key press Return\nwait 1.5");
    }
};

// One win in 20 gives "05%", yet no wins gives "0%" with a single digit. One in 8 is 12.5 and goes
// to the even 12, not 13. No matches at all also reads "0%", so nothing is divided by zero.
TEST(WinPercentage, HasTwoDigitsAndRoundsHalvesToEven) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "0%"}, {0, 3, "0%"}, {1, 3, "33%"}, {1, 20, "05%"}, {1, 8, "12%"}, {3, 3, "100%"}};
    for (const auto& [wins, matches, text] : cases)
        EXPECT_EQ(ProfileInfo_Manager::WinPercentageText(wins, matches), text);
}

// As after a kept match result was counted: the user record is fetched again, and the top bar
// shows all of it, the experience as well as the wallet.
TEST_F(ProfileTest, TheTopBarShowsTheUserRecordFetchedAgain) {
    GoHome();
    // The new figures are set before the fetch, so that its answer carries them.
    Drive("account xp 25\naccount coins 1300");
    ServerManager::Instance->RefreshUserData();
    Drive("wait 2");
    EXPECT_EQ(At("Xp/Text")->Get<ui::Label>()->PlainText(), "25/60 XP");
    EXPECT_THAT(At("CoinCounter/Text")->Get<ui::Label>()->PlainText(), testing::HasSubstr("1300"));
}

TEST_F(ProfileTest, PictureAndFlagReachTheServer) {
    GoHome();
    Open();
    // The player is still a guest here; the nickname test signs up before it renames.
    EXPECT_FALSE(NameField()->Interactable());
    EXPECT_EQ(TextAt("Matches/Value"), "2");
    // Each tab has its own match count: two on the first, none on the tradeable one.
    Drive("tap TradeableTab");
    EXPECT_EQ(TextAt("Matches/Value"), "0");

    // The remainder keeps the pick within 0 to 15 and always different from the first: 15 leads to
    // 0.
    const int first = Store().User().selectedAvatarProfilePic, other = (first + 1) % 16;
    const std::string choose = fmt::format("tap Portrait\ntap Avatar{}\n", other);
    // Closing the chooser drops the pick; the same taps followed by Use keep it.
    Drive(choose + "tap AvatarChooser/Frame/Close");
    EXPECT_EQ(Store().User().selectedAvatarProfilePic, first);
    Drive(choose + "tap Use\ntap Nation\ntap Flags/WI");
    EXPECT_EQ(At("TopBar/Profile/Avatar/Picture")->Get<ui::Image>()->GetSprite().Path(),
              fmt::format("UI/Avatars/{}", other));

    Drive("tap twice Head/Close\nwait control FreeSide/Play\nwait 1");
    Open();
    // The restart makes the game load the user again, so the picture and flag hold only if they
    // were saved.
    Drive("wait control Nation 1\nrestart\nwait scene MainScene_NFTMode");
    EXPECT_EQ(Store().User().selectedAvatarProfilePic, other);
    EXPECT_EQ(Store().User().flagId, "WI");
}

// The chooser had nine flags and no Afghanistan, a World Cup side: it is one, and the server takes
// it.
TEST_F(ProfileTest, AfghanistanIsAFlagOfTheChooser) {
    GoHome();
    Open();
    Drive("tap Nation\ntap Flags/AF\nwait 1.5");
    // The chooser, the sprite and the stored id all say AF, while the card's label shows the three
    // letters AFG.
    EXPECT_EQ(At("Person/Nation/Flag")->Get<ui::Image>()->GetSprite().Path(), "UI/Flags/New/AF");
    EXPECT_EQ(TextAt("Person/Nation/Code"), "AFG");
    Drive("restart\nwait scene MainScene_NFTMode");
    EXPECT_EQ(Store().User().flagId, "AF");
}

// A page opened from the top bar while the card is still closing: the way back from it leads home,
// not to the card that was closed.
TEST_F(ProfileTest, ACardClosedAsAnotherPageOpensStaysClosed) {
    GoHome();
    for (const char* page : {"Tools/Inbox", "Tools/SettingsButton"}) {
        SCOPED_TRACE(page);
        Open();
        // No wait stands between the two taps, so the page opens while the card is still closing.
        Drive(fmt::format("tap Head/Close\ntap {}\nwait 2", page));
        EXPECT_FALSE(Shows("Winning streak"));
        Drive("tap TopBar/Back\nwait 2");
        EXPECT_FALSE(Shows("Winning streak")) << "the closed card came back";
        // Inactive nodes are included because the page should be off, and the lookup must still
        // return a node to ask.
        EXPECT_FALSE(FindNode("ProfilePage", Inactive::Include)->ActiveSelf());
        Drive("wait control FreeSide/Play\nwait 1");
    }
    // Closed as usual, it goes as before, and comes again when asked.
    Open();
    Drive("tap Head/Close\nwait control FreeSide/Play");
    Open();
    EXPECT_TRUE(Shows("Winning streak"));
}

TEST_F(ProfileTest, ANicknameIsCheckedAndThenHoldsForAWeek) {
    SignUp();
    // GoHome would sign in as a guest, so its second half is repeated here after the sign-up.
    DriveFile("steps/settle_home.drive");
    Open();
    const std::string first = Store().GetMyNickName();
    // The outer spaces do not count: seven characters are typed, but "Anne" has four and falls
    // short of five.
    Rename("  Anne ");
    EXPECT_TRUE(Shows("minimum 5 characters"));
    EXPECT_EQ(NameField()->Text(), first);

    // A name with markup is refused with a message, and the field goes back to the old name.
    Rename("<b>Anne</b>");
    Drive("tap \"OK\"\nwait 0.5");
    EXPECT_EQ(NameField()->Text(), first);

    // Trimmed, this is "An ne": the inner space stays and counts, which makes exactly the five
    // characters needed.
    Rename(" An ne ");
    EXPECT_EQ(TextAt("TopBar/Profile/Nickname"), "An ne");
    Drive("misset 900000");
    Rename("Another");
    // The week began with the rename a moment ago, so just under seven days are left, shown in
    // whole hours as 6d 23h.
    EXPECT_TRUE(Shows("User name can be changed in : 6d 23h"));
    EXPECT_EQ(NameField()->Text(), "An ne");
}

using InboxTest = HomeTest;

TEST_F(InboxTest, MessagesAreReadAndDeletedOnTheServer) {
    GoHome();
    Drive("account mail Second b\naccount mail Third c\naccount mail Fourth \"Well played\"");
    // Going home and back makes the inbox open afresh, so that deletions are checked on a newly
    // opened list.
    const auto reopen = [&] {
        Drive("tap TopBar/Back\nwait control FreeSide/Play\nwait 1\ntap Tools/Inbox\nwait 3");
    };
    // The rows are looked up at each call, as the list changes between the steps.
    const auto rows = [] { return At("Messages/List/Viewport/Content")->Children(); };
    Drive("tap Tools/Inbox\nwait 3");
    // Three messages were sent above, so one was there already. The newest comes first: row 0 is
    // Fourth and row 1 is Third.
    ASSERT_EQ(rows().size(), 4u);

    rows()[0]->Find("Read")->Get<ui::Button>()->Click();
    EXPECT_EQ(TextAt("Content/Words"), "Hey " + Store().GetMyNickName() + "\nWell played");
    Drive("tap ToList");
    rows()[1]->Find("Delete")->Get<ui::Button>()->Click();
    RunFor(3);
    // Of four unread messages one was read and another deleted, which leaves two on the badge.
    EXPECT_EQ(TextAt("Inbox/Badge/Text"), "2");

    reopen();
    EXPECT_FALSE(Shows("Third"));
    Drive("tap MarkAllRead\nwait 3");
    EXPECT_FALSE(Visible("Inbox/Badge"));
    Drive("tap DeleteAll\nwait text \"No messages\" 1");
    reopen();
    EXPECT_TRUE(Shows("No messages"));

    // The time is shown on a twelve-hour clock, with the day before the month: 14:07 on 5 March
    // becomes 02:07pm 05/03/24, without seconds.
    The<NotificationPanel>()->NotificationListCallback(
        Reply(NotificationListResponse{{{.createdAt = "2024-03-05T14:07:09.123Z"}}}));
    EXPECT_TRUE(Shows("02:07pm 05/03/24"));
}

using WalletPageTest = HomeTest;

TEST_F(WalletPageTest, OnlyAWebAddressIsOpened) {
    GoHome();
    // The first four are turned down: a relative path, two other schemes, and "httpx", which
    // merely begins like http. The last is opened with hideMenus switched to true and the rest of
    // its query kept.
    for (const char* url : {"../page.html", "file:///etc/passwd", "mailto:a@b.c", "httpx://a",
                            "https://a.example/?hideMenus=false&b"}) {
        WebViewPanel::_instance->OnRechargeUrl(
            APIResponse(false, {}, fmt::format(R"({{"url": "{}"}})", url)));
    }
    // Comparing the whole list also shows that none of the others was opened.
    EXPECT_EQ(platform::Services::GetDevice().OpenedUrls(),
              std::vector<std::string>{"https://a.example/?hideMenus=true&b"});
}

TEST_F(WalletPageTest, WithoutABrowserThePlayerIsToldWhereThePageIs) {
    GoHome();
    platform::Device& device = platform::Services::GetDevice();
    device.SetBrowserMissing(true);
    // Plain http with a port is accepted too, and the address shown to the player already has
    // hideMenus=true.
    WebViewPanel::_instance->OnRechargeUrl(
        APIResponse(false, {}, R"({"url": "http://127.0.0.1:8460/wallet?hideMenus=false"})"));
    Drive("wait 0.5");
    EXPECT_TRUE(Shows("could not be opened"));
    EXPECT_TRUE(Shows("127.0.0.1:8460/wallet?hideMenus=true"));
    device.SetBrowserMissing(false);

    // The panel is free again: once there is a browser, the page opens.
    Drive("tap \"OK\"");
    WebViewPanel::_instance->ShowPanel();
    Drive("wait 2");
    // The attempt without a browser is not in the list, so the one entry is the page opened just
    // now.
    EXPECT_EQ(device.OpenedUrls().size(), 1u);
}

// Stands in for the platform's service and answers at once, so the test need not let any time
// pass.
struct FakeGamesService : platform::GamesService {
    void SignIn(Prompt, std::function<void(const SignInResult&)> done) override {
        // This is an assignment inside the braces, not a named field: signedIn is set before the
        // callback runs, and the same value goes into the result.
        done({signedIn = agrees});
    }
    bool IsSignedIn() const override { return signedIn; }
    void ShowLeaderboards() override { ++leaderboardsShown; }
    void ReportProgress(std::string_view, float percent) override { reports.push_back(percent); }

    bool agrees = false, signedIn = false;
    int leaderboardsShown = 0;
    std::vector<float> reports;
};

using GamesServiceTest = HomeTest;

TEST_F(GamesServiceTest, ScreensAndReportsNeedASignIn) {
    GoHome();
    // A reference to the owning pointer, so the assignment below replaces the service for the
    // whole app.
    auto& installed = platform::Services::App().games;
    installed = std::make_unique<FakeGamesService>();
    auto& service = static_cast<FakeGamesService&>(*installed);
    const auto manager = GamesServiceManager::Instance;

    for (const bool agrees : {false, true}) {
        service.agrees = agrees;
        manager->ShowLeaderboard();
        // Progress is capped: 140 is reported as 100. In the first round the sign-in is refused,
        // and neither call reaches the service.
        manager->SubmitAchievement("century", 140);
    }
    EXPECT_EQ(service.leaderboardsShown, 1);
    EXPECT_EQ(service.reports, std::vector<float>{100});
}

}  // namespace
}  // namespace game
