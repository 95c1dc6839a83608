/*
 * Plays the login against a local HTTP server that spoils chosen answers, and checks that the
 * player is told and can go on. Spoil() and Mend() each replace the server's whole answer
 * function, so a new spoil ends the one before. TryGuest() spoils a request and signs in as a
 * guest, and MisbehaviourTest takes each row of kMisbehaviours through the steps of that sign-in.
 * The other tests take single cases, such as a blocked account, a failed download or a kept score.
 */
#include "engine/core/paths.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/session/facade/unsent_results.h"
#include "login_test.h"
#include "platform/services.h"
#include "protocol/envelope.h"
#include "support/fake_http_server.h"

namespace game {
namespace {

using Reply = FakeHttpServer::Reply;

// The text is pasted in unchecked, so it must be complete JSON by itself: a plain string needs its
// own quotes, as the server time below has.
Reply Payload(const std::string& json) {
    return {200, R"({"error":false,"response":)" + json + "}"};
}

/// A server that plays along with the login, but for the requests that are spoiled.
class BadServerTest : public LoginTest {
protected:
    // The server member is built before this body runs, so its address is known here, and the
    // sound answers are in place before a test sends its first request.
    BadServerTest() {
        options.game.serverUrl = server.Url();
        Mend();
    }

    // The path and reply are captured by copy, because the answer function outlives this call and
    // callers pass temporaries. The path may match anywhere in the target; requests that do not
    // contain it get the sound reply.
    void Spoil(const std::string& path, const Reply& reply) {
        server.Answer([=](const FakeHttpServer::Request& request) {
            return text::Contains(request.target, path) ? reply : SoundReply(request.target);
        });
    }
    void Mend() {
        server.Answer(
            [](const FakeHttpServer::Request& request) { return SoundReply(request.target); });
    }

    /// Spoils one request and plays as a guest.
    void TryGuest(const std::string& path, const Reply& reply) {
        Spoil(path, reply);
        if (reply.manner != Reply::Manner::Silence) return void(Drive("tap Login/Guest"));

        // The driver's clock would stand still for a request that is never answered.
        server.TakeRequests();
        // The click is raised directly and the world stepped by hand, with short real waits
        // between, until the server has seen the request. The requests were emptied just before,
        // so an earlier one to the same path cannot end the loop too soon.
        FindNode("Login/Guest")->Get<ui::Button>()->onClick.Raise();
        for (bool asked = false; !asked;) {
            World::Current().Step(0.05f);
            platform::Services::WaitUntilIdle(std::chrono::milliseconds(20));
            for (const auto& request : server.TakeRequests())
                asked |= text::Contains(request.target, path);
        }
        // 62 steps of 1.01 add up to 62.62 seconds of game time with no real waiting, enough for
        // the unanswered request to be given up. This comes after the request was seen, so the
        // time counts against that request and not an earlier step.
        for (int second = 0; second < 62; ++second) World::Current().Step(1.01f);
    }

    FakeHttpServer server;

private:
    // The order matters: a file under the served content wins, then the replies made up for the
    // login steps, then a plain success for the rest of /api/, so that requests not under test do
    // not fail. What is left gets a 404, which the season's pictures test uses for its
    // missing.png.
    static Reply SoundReply(const std::string& target) {
        if (const auto file = files::Read(paths::Content() / ("served" + target)))
            return {200, *file};
        if (target.ends_with("guest/login"))
            return Payload(
                fmt::format(R"({{"auth_token":"{}","user_id":"u"}})", std::string(120, 't')));
        if (target.ends_with("user/find")) {
            return Payload(R"({"userdata":{"_id":"u","nickName":"Ula","nonVrdWallet":)"
                           R"({"coins":900,"gems":4},"nonVrdStats":{"totalMatches":3}}})");
        }
        if (target.ends_with("servertime")) return Payload(R"("2030-01-01T00:00:00Z")");
        return target.starts_with("/api/") ? Payload(R"({"date":"1"})") : Reply{404};
    }
};

struct Misbehaviour {
    const char* name;
    Reply reply;
    /// What the player is told.
    const char* notice;
    // Whether the notice waits for a tap on OK. Without one, the login buttons must come back
    // unaided.
    bool hasButton;

    // GoogleTest finds this by the argument's type, and the suite below builds its test names from
    // it, so names must be unique and hold nothing but letters, digits and underscores.
    friend void PrintTo(const Misbehaviour& fault, std::ostream* out) { *out << fault.name; }
};

// The rows fail at different depths: no answer or a broken connection, an error status, or a 200
// whose body is no use. A 200 alone is not success. CutShort carries whole JSON and is spoiled by
// its manner alone, and WrongKey is a well-formed envelope sealed with another key.
const Misbehaviour kMisbehaviours[] = {
    {"Silence", {.manner = Reply::Manner::Silence}, "Connection Error", true},
    {"NotFound", {404}, "Connection Error", true},
    {"ServerError", {500}, "Connection Error", true},
    {"Unauthenticated",
     {401, R"({"error":true,"message":"Please authenticate"})"},
     "Logged out",
     true},
    {"Reset", {.manner = Reply::Manner::Reset}, "Could not sign in", false},
    {"Garbage", {200, "<html>"}, "answer could not be read", false},
    {"NoMembers", {200, "{}"}, "answer could not be read", false},
    {"CutShort",
     {200, R"({"error":false,"response":{}})", Reply::Manner::CutShort},
     "answer could not be read",
     false},
    {"UnreadableVersion", {428, R"({"error":true})"}, "Could not sign in", false},
    {"WrongKey",
     {200, fmt::format(R"({{"error":false,"encryptedResponse":"{}"}})",
                       protocol::SealEnvelope(R"({"user_id":"u"})", std::string(32, 'k')))},
     "answer could not be read",
     false},
};

class MisbehaviourTest : public BadServerTest, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(MisbehaviourTest, AtEveryStepThePlayerIsToldAndCanTryAgain) {
    const Misbehaviour& fault = GetParam();
    OpenLogin();
    // The steps run in one session, so each round also shows that the game recovered from the
    // failure before it.
    for (const std::string step : {"guest/login", "user/find", "getconfig", "servertime"}) {
        SCOPED_TRACE(step);
        TryGuest(step, fault.reply);
        Drive(fmt::format("wait text \"{}\" 6", fault.notice));

        // The reloaded scene tries any saved sign-in: refuse it, to come back to the buttons.
        Spoil("user/find", {200, R"({"error":true})"});
        if (fault.hasButton) Drive("tap \"OK\"\nwait 1");
        Drive("wait control Login/Guest 5\nwait 4");
    }
    Mend();
    Drive("tap Login/Guest\nwait control \"ACCEPT\"");
}

TEST_P(MisbehaviourTest, TheHomePicturesNeverBarTheWayHome) {
    const Misbehaviour& fault = GetParam();
    OpenLogin();
    TryGuest("v1/home", fault.reply);
    Drive(fault.reply.status == 401 ? "wait control \"OK\"" : "wait control \"ACCEPT\"");
    // Splitting gives one piece more than the phrase occurs, so the size less one is the count. A
    // 401 ends the sign-in before the location is posted; with the other faults it is posted
    // exactly once.
    const size_t locationPosts = text::Split(Logged(), "No location details").size() - 1;
    EXPECT_EQ(locationPosts, fault.reply.status == 401 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Server, MisbehaviourTest, testing::ValuesIn(kMisbehaviours),
                         testing::PrintToStringParamName());

// Taken whole, it would open a home with no name, no coins and the new player's coach.
TEST_F(BadServerTest, AUserRecordWithoutTheMembersItNeedsIsNoNewPlayer) {
    OpenLogin();
    for (const char* record : {R"({"userdata":{}})", R"({})", R"({"userdata":{"_id":"u"}})"}) {
        SCOPED_TRACE(record);
        TryGuest("user/find", Payload(record));
        Drive("wait text \"answer could not be read\" 6\nwait control Login/Guest 5\nwait 4");
        EXPECT_NE(scenes::Current(), "MainScene_NFTMode");
    }
    Mend();
    Drive("tap Login/Guest\nwait control \"ACCEPT\"");
}

// A score that an earlier session could not send goes up once its player has signed in again.
TEST_F(BadServerTest, AScoreKeptByAnEarlierSessionGoesUpAfterTheSignIn) {
    OpenLogin();
    // The user "u" is the one that the sound guest login returns; a result kept for another id
    // would not belong to the player who signs in here.
    UnsentResults::Keep({"u", "g1", server.Url() + "api/v2/pots/p1/updatescore", "data=kept"});
    server.TakeRequests();
    Drive("tap Login/Guest\nwait control \"ACCEPT\"\nwait 11");
    const auto requests = server.TakeRequests();
    EXPECT_EQ(std::ranges::count_if(
                  requests, [](const auto& request) { return request.body == "data=kept"; }),
              1);
    EXPECT_TRUE(UnsentResults::Of("u").empty());
}

TEST_F(BadServerTest, ARefusedGuestIsToldTheServersReason) {
    OpenLogin();
    // A 400 with a message is shown in the server's words, unlike the bare 404 and 500 in the
    // table, which give a connection error.
    TryGuest(
        "guest/login",
        {400,
         R"({"error":true,"message":"Too many new players from here. Please try again later."})"});
    Drive("wait text \"Too many new players from here\" 6\nwait control Login/Guest 5");
}

TEST_F(BadServerTest, MaintenanceIsShownOverTheLoadingPanelAndQuits) {
    OpenLogin();
    // The same status as UnreadableVersion in the table, but with a version that can be read, and
    // so a different outcome.
    Spoil("guest/login",
          {428, R"({"error":true,"response":{"version":"9.9","underMaintenance":true}})"});
    Drive("tap Login/Guest\nwait text \"UNDER MAINTENANCE\"\ntap \"Ok\"");
    EXPECT_TRUE(World::Current().QuitRequested());
}

TEST_F(BadServerTest, ABlockedAccountIsToldSoAndLedBackToTheLoginPanel) {
    OpenLogin();
    Spoil("email_otp",
          {200, R"({"error":true,"response":{"is_blocked":1,"alert_msg":"Barred for cheating"}})"});
    Drive(
        "tap Login/LogIn\nwait 0.3\ntap Email\ntype \"cy@example.com\"\ntap Send\nwait text "
        "\"Barred for cheating\"");
    EXPECT_FALSE(Shows("cy@example.com"));
    Drive("tap \"File a claim\"");
    // The claim button works once: a second tap finds nothing to press, and the driver throws.
    EXPECT_THROW(Drive("tap \"File a claim\""), drive::Failure);
    Drive("tap \"OK\"\nwait control Login/Guest");
}

TEST_F(BadServerTest, TheLoginWaitsUntilARetryHasBroughtTheContent) {
    // Spoiled before anything has started the game, and without OpenLogin(), since the login
    // cannot open until the content is there.
    Spoil("catalogue", {500});
    Drive("wait text \"Download failed\"");
    // The first retry gets a sound catalogue but damaged files, each with status 200, so the game
    // has to check the contents and offer Retry again.
    server.Answer([](const FakeHttpServer::Request& request) {
        const bool catalogue = text::Contains(request.target, "catalogue");
        return Reply{200, catalogue ? *files::Read(paths::Content() / ("served" + request.target))
                                    : "damaged"};
    });
    Drive("tap \"Retry\"\nwait 1\nwait control \"Retry\"");
    EXPECT_FALSE(Shows("Play as guest"));

    Mend();
    Drive("tap \"Retry\"\nwait control Login/Guest");
    EXPECT_EQ(text::Split(Logged(), "Home Scene Loading").size(), 2u);
    EXPECT_TRUE(scenes::Exists("Stadium/Chennai"));
}

TEST_F(BadServerTest, ACardPictureIsFetchedOnceButAgainAfterAFailure) {
    OpenLogin();
    int answers = 0;
    const auto ask = [&] {
        SpriteDownloadManager::Instance->Get_Bat_Sprite(
            server.Url() + "images/bats/Normal.png",
            [&](const Asset<Sprite>& sprite, const std::string&) { answers += bool(sprite); },
            "bat");
    };
    Spoil("Normal.png", {500});
    ask();
    Step(3);
    EXPECT_EQ(answers, 0);

    Mend();
    server.TakeRequests();
    for (int caller = 0; caller < 3; ++caller) ask();
    Step(3);
    EXPECT_EQ(answers, 2);
    ask();
    // No frame is run after this ask, so a picture already held must be answered within the call.
    // The single request below covers all four asks since Mend().
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(server.TakeRequests().size(), 1u);
}

TEST_F(BadServerTest, TheSeasonsPicturesFinishOnceWhateverFailsAndAreKeptByDate) {
    OpenLogin();
    // Returns how many requests a set caused, and checks that the callback came exactly once, even
    // for a set without addresses or with one that fails.
    const auto fetch = [&](const DynamicImageApiData& set) {
        int finished = 0;
        server.TakeRequests();
        SpriteDownloadManager::Instance->SetDynamicImageURLs(set, [&] { ++finished; });
        Step(5);
        EXPECT_EQ(finished, 1);
        return server.TakeRequests().size();
    };
    DynamicImageApiData set{.eventStatus = true, .date = "spring"};
    EXPECT_EQ(fetch(set), 0u);

    set.tournamentDetailImg = server.Url() + "images/pots/cup.png";
    set.mainPageBgImg = server.Url() + "missing.png";
    EXPECT_EQ(fetch(set), 2u);
    // The cup picture is kept from the first fetch, so just the missing one is asked for again: 2
    // requests, then 1. A new date makes the kept picture stale, and both are fetched once more.
    EXPECT_EQ(fetch(set), 1u);
    EXPECT_TRUE(SpriteDownloadManager::Instance->DynamicImageSprite(
        DynamicImageKeys::Key_TournamentBannerImg));
    set.date = "summer";
    EXPECT_EQ(fetch(set), 2u);
}

}  // namespace
}  // namespace game
