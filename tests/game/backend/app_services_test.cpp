/*
 * Exercises the client's ties to the device against a fake server: deep links, the messaging
 * token, the analytics journal, the saved sign-in and the position. For links, a scene is entered,
 * a reply is queued and a link is handed to the app services before the node with the initializers
 * is built, so the link is already waiting when they start. The other tests call the recorders and
 * stores directly, or build a fetcher node, and then read back what reached the files and
 * preferences.
 */
#include "platform/device/app_services.h"
#include "game/backend/fake_backend_test.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/services/cloud_message_initializer.h"
#include "game/session/services/device_location_player_prefs_provider.h"
#include "game/session/services/dynamic_link_creator.h"
#include "game/session/services/dynamic_link_initializer.h"
#include "platform/device/device.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using platform::LocationService;
using platform::Services;
using testing::HasSubstr;

class AppServicesTest : public FakeBackendTest {
protected:
    /// Starts the services in `scene`, with a room link waiting.
    DynamicLinkInitializer& StartWithLink(std::string_view scene) {
        GoTo(scene);
        server.Answer(Success(R"({"_id":"duel"})"));
        Services::App().ReceiveLink(DynamicLinkCreator::GenerateLongDynamicLink(
            DynamicLinkCreator::DynamicLinkType::OneVsOnePrivateRoomCode, "duel", "ROOM1234"));
        Build(R"(<Node name="Services"><PlatformServiceManager/><CloudMessageInitializer/>
                 <CrashReportInitializer/><DynamicLinkInitializer/></Node>)");
        // In a scene that follows links at once, these two seconds cover the pot request and the
        // change of scene, so the caller can check the outcome directly.
        RunOnlineFor(2);
        return *DynamicLinkInitializer::Instance;
    }

    // The room code must come from the link itself, and the connection type must be Join, since
    // whoever follows a link enters a room that exists already.
    static void ExpectInRoom() {
        EXPECT_EQ(scenes::Current(), "OneVsOne");
        EXPECT_EQ(Store().Pot().room_code, "ROOM1234");
        EXPECT_EQ(DataBankManager::oneVsOneConnectionType,
                  DataBankManager::OneVsOneConnectionType::Join);
    }
};

TEST_F(AppServicesTest, ALinkReceivedAtHomeIsFollowedAtOnce) {
    StartWithLink("MainScene_NFTMode");
    ExpectInRoom();
    EXPECT_THAT(CloudMessageInitializer::Token(), testing::MatchesRegex("DEVICE_TOKEN_[0-9]{4}"));
}

TEST_F(AppServicesTest, ALinkReceivedBeforeTheLoginWaitsForIt) {
    DynamicLinkInitializer& links = StartWithLink("AuthenticationScene");
    // Before the login not even the pot is looked up. The raised flag is what tells the login that
    // a link is waiting.
    EXPECT_TRUE(server.TakeRequests().empty());
    ASSERT_TRUE(links.isDynamicLinkEnabled);
    // The callback is the way back for a link that leads nowhere, so it must not run for this good
    // one.
    links.ParseDynamicLink([] { ADD_FAILURE(); });
    RunOnlineFor(2);
    ExpectInRoom();
}

TEST_F(AppServicesTest, ALinkThatLeadsToNoRoomIsHandedBack) {
    DynamicLinkInitializer& links = StartWithLink("GameScene");
    EXPECT_FALSE(links.isDynamicLinkEnabled);
    server.Answer({400, R"({"error":true})"});
    // The query holds a type, a pot id and a room code. The list goes from an empty link through a
    // missing query, a missing room, a type that is no number and a type other than 0, to a
    // well-formed link whose pot the server refuses.
    for (const char* link :
         {"", "site", "site?0,duel", "site?x,duel,R", "site?1,duel,R", "site?0,gone,R"}) {
        int handedBack = 0;
        links.receivedDlLink = link;
        links.ParseDynamicLink([&] { ++handedBack; });
        RunOnlineFor(2);
        EXPECT_EQ(handedBack, 1) << link;
    }
    // Sent() expects exactly one request, so this also shows that the five malformed links, and
    // the start-up before them, asked the server nothing.
    EXPECT_EQ(Opened(Sent()), R"({"pot_id":"gone"})");
    EXPECT_EQ(scenes::Current(), "GameScene");
}

TEST_F(AppServicesTest, AnalyticsKeepTheSpellingAndOnlyNumbersAndTexts) {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::register_,
                                     {{"id", 3}, {"flag", true}, {"fee", 0.5f}, {"mode", "vrd"}});
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::HindiCommentarySelected, {});
    const std::string journal =
        platform::DataFiles::Read(platform::AppServices::kAnalyticsFile).value();
    // The event's trailing underscore is gone, as is the boolean parameter, while the numbers and
    // the text keep their types and order.
    EXPECT_THAT(journal, HasSubstr(R"("register","parameters":{"id":3,"fee":0.5,"mode":"vrd"}})"));
    // An event without parameters has no "parameters" member at all, rather than an empty one.
    EXPECT_THAT(journal, HasSubstr(R"("HindiCommentarySelected"})"));
}

TEST_F(AppServicesTest, TheSavedSignInIsEncryptedAndCountsOnlyWhole) {
    AuthPlayerPrefbs::SavePlayerAuth({"me", token});
    EXPECT_EQ(AuthPlayerPrefbs::GetPlayerAuth().value().BearerToken(), token);
    // The token ends in kKey, so finding that text in the preferences would mean that the token
    // was stored in the clear.
    EXPECT_THAT(platform::Prefs::GetString(AuthPlayerPrefbs::kBearerTokenKey),
                testing::Not(HasSubstr(kKey)));
    // The good token stays stored, so the user id alone decides here: first an empty one, then an
    // envelope sealed under kKey, which the store does not accept as its own.
    for (const std::string& userId : {std::string(), protocol::SealEnvelope("me", kKey)}) {
        platform::Prefs::SetString(AuthPlayerPrefbs::kUserIdKey, userId);
        EXPECT_FALSE(AuthPlayerPrefbs::GetPlayerAuth());
    }
}

/// A phone whose owner answers the prompt, and whose service takes its time.
struct PhoneLocation : LocationService {
    // The delay counts from construction on the real clock, so a phone has to be made right before
    // the visit that uses it.
    PhoneLocation(Permission answer, double seconds)
        : answer(answer), readyAt(Time::RealNow() + seconds) {}

    // Permission is reported as missing even after a grant, so each new fetcher has to go through
    // the prompt, which is answered within the call.
    bool HasPermission(std::string_view) const override { return false; }
    void RequestPermission(std::string_view, std::function<void(Permission)> done) override {
        done(answer);
    }
    bool IsEnabledByUser() const override { return true; }
    Status CurrentStatus() const override {
        return Time::RealNow() < readyAt ? Status::Initializing : Status::Running;
    }
    Fix LastFix() const override { return {13.06f, 80.28f}; }

    Permission answer;
    double readyAt;
};

TEST_F(AppServicesTest, ThePositionIsAskedForUntilItIsGivenOrRefused) {
    using Stored = DeviceLocationPlayerPrefsProvider;
    // Gives "<prompt finished> <latitude>,<longitude>" after 25 seconds with a fresh fetcher. The
    // preferences carry over from one visit to the next, so the order of the visits below matters.
    const auto visit = [&](std::unique_ptr<LocationService> location) {
        Services::GetDevice().location = std::move(location);
        Build("<Node name='Fetcher'><DeviceLocationFetcher/></Node>");
        RunFor(25);
        return fmt::format("{} {},{}", Stored::MaxPromptReached(), Stored::Latitude(),
                           Stored::Longitude());
    };
    using enum LocationService::Permission;
    EXPECT_EQ(visit(std::make_unique<LocationService>()), "false ,");
    // A service that needs 22 seconds is too slow for the fetcher. Nothing is stored and the
    // prompt does not count as finished, which leaves the next visit free to ask again.
    EXPECT_EQ(visit(std::make_unique<PhoneLocation>(Granted, 22)), "false ,");
    EXPECT_EQ(visit(std::make_unique<PhoneLocation>(Granted, 3)), "true 13.06,80.28");
    // Without this the position and the finished mark of the visit before would hide what a
    // refusal stores.
    platform::Prefs::DeleteAll();
    EXPECT_EQ(visit(std::make_unique<PhoneLocation>(Denied, 0)), "true ,");
    // This phone would give its position at once, but the refusal before it stands, so the
    // position stays empty.
    EXPECT_EQ(visit(std::make_unique<PhoneLocation>(Granted, 0)), "true ,");
}

}  // namespace
}  // namespace game
