/*
 * Drives the request layer against a fake HTTP server and checks what a caller and the player end
 * up with: a callback, a popup, a change of scene, or stored data left as it was. A test sets a
 * reply with server.Answer, which stays in force for later requests until it is replaced, then
 * starts requests through Backend() and steps frames until they settle. The table tests go through
 * Outcome, which turns callbacks and popups into strings that can be compared in order. Later
 * tests watch panels and popups over time, and the closing one checks Convert without the fixture.
 */
#include "engine/ui/slider.h"
#include "game/backend/fake_backend_test.h"
#include "game/session/auth/no_internet_popup.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/net/convert.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"

namespace game {
namespace {

using Manner = FakeHttpServer::Reply::Manner;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class RequestRunnerTest : public FakeBackendTest {
protected:
    /// Runs one request to its end. Gives who heard what, and which popup shows.
    std::vector<std::string> Outcome(std::string_view method, RequestFlags flags,
                                     bool withServerDownCallback = false) {
        // Entries are in order of arrival: callbacks as they run, then the popups found once the
        // request has ended. An ElementsAre with one string therefore also proves that nothing
        // else was reported.
        std::vector<std::string> heard;
        const auto listener = [&](std::string name) -> ReplyCallback {
            return [&heard, name](const APIResponse& reply) {
                // A success is recorded as its bare data, a failure as the listener's name, a
                // space and the message. "error " in a table is thus a failure whose message is
                // empty.
                heard.push_back(reply.Error ? name + " " + reply.Message() : reply.ResponseData);
            };
        };
        const AfterAuthWWWForm form;
        // Only the GET call below takes this callback, so withServerDownCallback has no effect on
        // POST or PUT.
        const ReplyCallback down = withServerDownCallback ? listener("down") : nullptr;
        const RoutineHandle request = Backend().StartRoutine(
            method == "GET"
                ? APIRequestHandler::Get(server.Url(), form, listener("error"), flags, down)
            : method == "POST"
                ? APIRequestHandler::Post(server.Url(), form, listener("error"), flags)
                : APIRequestHandler::Put(server.Url(), form, listener("error"), flags));
        if (answers) platform::Services::WaitUntilIdle();
        // A request gives up after about 60 seconds, so 62 lets a time-out happen and still
        // catches a request that hangs.
        EXPECT_TRUE(RunUntil([&] { return !request.IsRunning(); }, 62));
        if (!Popup().empty()) heard.push_back("popup " + Popup());
        if (Showing("Update")) heard.push_back("popup " + TextOf("Update/Title"));
        // Put both popups away, or a loop's next case would count the one left by this case.
        NodeAt("Popup")->SetActive(false);
        NodeAt("Update")->SetActive(false);
        return heard;
    }

    // Set to false together with Manner::Silence: no answer will come, so Outcome goes straight to
    // running the clock towards the time-out. Each test starts with true because it gets a fresh
    // fixture.
    bool answers = true;
};

TEST_F(RequestRunnerTest, SendsTheHeadersAndTheFieldsInTheirEnvelope) {
    Backend().UpdateProfileData("Zoë/\"😀\"", "IN", 3);
    const auto request = Sent();
    EXPECT_EQ(Opened(request), R"({"nickName":"Zo\u00eb/\"\ud83d\ude00\"","flagId":"IN",)"
                               R"("selectedAvatarProfilePic":"3"})");
    EXPECT_EQ(request.headers.at("Authorization"), "Bearer " + token);
    EXPECT_EQ(request.headers.at("Platform"), "AndroidPlaystore");
    EXPECT_EQ(request.headers.at("Version"), protocol::Settings::Current().appVersion);
    EXPECT_EQ(text::Split(request.headers.at("SystemInfo"), "||").size(), 5);

    // A password that cannot serve as a key is ignored, and forms go on using the one set before.
    CustomWWWForm::SetPassword("too short for a key");
    EXPECT_EQ(AfterAuthWWWForm().Password(), kKey);

    // A code is asked for by its device, whose code it is.
    Backend().SendEmailOTP("a@b.example", {});
    const auto beforeLogin = Sent();
    // Before login there is no session key, so this body opens with the password for that stage,
    // and no Authorization header goes out.
    const json::Value fields =
        json::Parse(Opened(beforeLogin, CustomWWWForm::BeforeAuthPassword()));
    EXPECT_EQ(fields["email"], "a@b.example");
    EXPECT_EQ(fields["device_id"], platform::Services::GetDevice().facts.uniqueIdentifier);
    EXPECT_FALSE(beforeLogin.headers.contains("Authorization"));
}

const std::string kUnreadable = "error " + std::string(APIResponse::kUnreadable);

TEST_F(RequestRunnerTest, OnlyASoundReplyCountsAsSuccess) {
    // The plain response is 1 and the sealed one is [2], so the result tells which of them was
    // used. Doubled braces are fmt's way of writing a literal one.
    const auto sealed = [](std::string_view key) {
        return fmt::format(R"({{"response":1,"encryptedResponse":"{}"}})",
                           protocol::SealEnvelope("[2]", key));
    };
    // Data is written out anew, so { "a": 1 } arrives as {"a":1}. A sealed response wins over the
    // plain one, and a null one gives empty data, not 1. Status 428 needs both forceUpdate and a
    // version that reads as a number to raise the update popup: "2.0" without the flag, or "2b"
    // with it, ends in an error with an empty message. The request to authenticate counts even
    // under status 200.
    const std::pair<Reply, std::string> cases[] = {
        {{200, R"({"response": { "a": 1 }})"}, R"({"a":1})"},
        {{200, sealed(kKey)}, "[2]"},
        {{200, R"({"response":1,"encryptedResponse":null})"}, ""},
        {{400, R"({"error":"True","message":"Zoë says no"})"}, "error Zoë says no"},
        {{200, sealed(std::string(32, 'x'))}, kUnreadable},
        {{200, R"({"encryptedResponse":"no separator"})"}, kUnreadable},
        {{200, "<html>"}, kUnreadable},
        {{200, "[1]"}, kUnreadable},
        {{200, ""}, kUnreadable},
        {{200, "{}"}, kUnreadable},
        {{200, R"({"status":"ok"})"}, kUnreadable},
        {{428, R"({"response":{"version":"2.0","forceUpdate":true}})"}, "popup Update Available"},
        {{428, R"({"response":{"version":"2","forceUpdate":true,"underMaintenance":true}})"},
         "popup UNDER MAINTENANCE"},
        {{428, R"({"response":{"version":"2.0"}})"}, "error "},
        {{428, R"({"response":{"version":"2b","forceUpdate":true}})"}, "error "},
        {{428, "garbage"}, kUnreadable},
        {{200, R"({"message":"PLEASE AUTHENTICATE"})"}, "popup Logged out"},
    };
    for (const auto& [reply, expected] : cases) {
        server.Answer(reply);
        EXPECT_THAT(Outcome("GET", {.affectGameFlow = true}), ElementsAre(expected)) << reply.body;
    }
}

TEST_F(RequestRunnerTest, EveryFailureEndsInAPopupOrInOneCallback) {
    const std::string popup = "popup Connection Error";
    // The strings are the outcomes by flag: vital for affectGameFlow, plain for showLoadingScreen
    // alone, and the forced pair for canGetForceCallback, where POST and PUT differ. A reset
    // connection is the one row whose vital outcome is a callback and not a popup.
    const struct {
        Reply reply;
        std::string vital, plain, forcedPost, forcedPut;
    } cases[] = {
        {{404}, popup, "error URL not found", "error Timeout E-104", "error "},
        {{503}, popup, "error Server Down", "error Timeout E-103", "error "},
        {{.manner = Manner::Reset},
         "error Connection Error",
         "error Connection Error",
         "error E-102 ",
         "error "},
        {{.manner = Manner::Silence},
         popup,
         "error Timeout",
         "error Timeout E-101",
         "error Timeout"},
    };
    for (const auto& [reply, vital, plain, forcedPost, forcedPut] : cases) {
        server.Answer(reply);
        answers = reply.manner != Manner::Silence;
        for (const char* method : {"GET", "POST", "PUT"}) {
            SCOPED_TRACE(method + (" " + plain));
            EXPECT_THAT(Outcome(method, {.affectGameFlow = true}), ElementsAre(vital));
            // Only the start of the message is compared here and in the forced cases, so "error "
            // accepts any error text. There must still be exactly one entry.
            EXPECT_THAT(Outcome(method, {.showLoadingScreen = true}),
                        ElementsAre(StartsWith(plain)));
            // The loading panel takes a moment to close after the request has ended.
            RunFor(0.5f);
            EXPECT_FALSE(Showing("Loading"));
        }
        const RequestFlags forced{.canGetForceCallback = true};
        EXPECT_THAT(Outcome("POST", forced), ElementsAre(StartsWith(forcedPost)));
        EXPECT_THAT(Outcome("PUT", forced), ElementsAre(StartsWith(forcedPut)));
        // Nothing may still be in flight, which matters most after a silent server, where the
        // request ended without an answer.
        EXPECT_FALSE(platform::Services::Busy());
    }
}

// A claim whose answer came cut short may have been paid: the player reads why nothing happened,
// and the wallet is fetched again so that the top bar shows what the server holds.
TEST_F(RequestRunnerTest, AnAnswerThatCannotBeReadSaysSoAndTheWalletIsAskedForAgain) {
    // In turn: an error page, an object without a response, JSON that breaks off, a complete text
    // whose transfer is cut short, and well-formed JSON with 9 << 20 = 9,437,184 characters in its
    // response, which is refused for its size alone.
    const Reply cases[] = {
        {200, "<html><body>Bad gateway</body></html>"},
        {200, "{}"},
        {200, R"({"error":false,"response":{"coins":)"},
        {200, R"({"error":false,"response":{}})", Manner::CutShort},
        {200, R"({"error":false,"response":")" + std::string(9 << 20, 'x') + R"("})"},
    };
    for (const Reply& reply : cases) {
        // Forty characters name the case without printing megabytes.
        SCOPED_TRACE(reply.body.substr(0, 40));
        server.Answer(reply);
        EXPECT_THAT(Outcome("POST", {.canGetForceCallback = true}), ElementsAre(kUnreadable));
        // Outcome returns when the POST is over, while the wallet requests it set off may still be
        // running.
        platform::Services::WaitUntilIdle();
        const auto requests = server.TakeRequests();
        // The POST itself comes first, then the two fetches in either order.
        ASSERT_EQ(requests.size(), 3);
        // The coins and gems, and the points.
        EXPECT_THAT(
            (std::vector{requests[1].target, requests[2].target}),
            testing::UnorderedElementsAre("/api/v1/user/find", "/api/v1/user/coins/details"));
        // The fetches receive the same unreadable reply. They must not set off another round, or a
        // broken server would be asked without end.
        RunOnlineFor(0.5f);
        EXPECT_THAT(server.TakeRequests(), IsEmpty());
    }
}

// Members that are missing would read as a new player's: no name, no coins, the coach again.
TEST_F(RequestRunnerTest, AUserWithoutTheMembersTheGameNeedsIsAnUnreadableAnswer) {
    // Known values to lose: a payload that was wrongly accepted would replace the 700 coins or the
    // name.
    Store().SetUserData({._id = "me", .nickName = "Zoe", .nonvrd_coins = 700});
    // Each payload gets further than the one before. The last has everything but a name, and its
    // null counts as missing.
    const std::string payloads[] = {
        "{}",
        R"({"userdata":{}})",
        R"({"userdata":{"_id":"me","nickName":"Zoe","nonVrdWallet":{},"nonVrdStats":{}}})",
        std::string(R"({"userdata":{"_id":"me","nickName":null,"nonVrdWallet":)") +
            R"({"coins":0,"gems":0},"nonVrdStats":{"totalMatches":0}}})",
    };
    for (const std::string& payload : payloads) {
        SCOPED_TRACE(payload);
        server.Answer(Success(payload));
        EXPECT_FALSE(Ask<bool>(&ServerManager::RefreshUserData));
        EXPECT_EQ(Store().Coins(), 700);
        EXPECT_EQ(Store().GetUserData().nickName, "Zoe");
        const APIResponse found = Ask(&ServerManager::FindUserById, LoginSuccess{token});
        EXPECT_EQ(found.Message(), APIResponse::kUnreadable);
        RunOnlineFor(0.5f);
        // One request for each of the two calls: neither tries again nor fetches the wallet.
        // Taking the list also empties it for the next payload.
        EXPECT_EQ(server.TakeRequests().size(), 2);
    }
    int walletShown = 0;
    DataBankManager::OnNonVrdWalletUpdated.Add(&Backend(), [&] { ++walletShown; });
    server.Answer(Success(R"({"userdata":{"_id":"me","nickName":"Zoe","nonVrdWallet":)"
                          R"({"coins":650,"gems":3},"nonVrdStats":{"totalMatches":4}}})"));
    EXPECT_TRUE(Ask<bool>(&ServerManager::RefreshUserData));
    EXPECT_EQ(Store().GetUserData().nonVrdWallet.coins, 650);
    EXPECT_EQ(walletShown, 1) << "the top bar shows the wallet as it came";
}

// On a 500 only the server-down callback runs. On a time-out both run, that one first.
TEST_F(RequestRunnerTest, TheServerDownCallbackTakesThePlaceOfTheOtherButForATimeOut) {
    server.Answer({500});
    EXPECT_THAT(Outcome("GET", {}, true), ElementsAre("down Server Down"));
    server.Answer({.manner = Manner::Silence});
    answers = false;
    const double start = Time::RealNow();
    // With game time stopped, the limit can only be reached if it is counted in real time.
    Time::SetScale(0);
    EXPECT_THAT(Outcome("GET", {}, true), ElementsAre("down Timeout", "error Timeout"));
    EXPECT_NEAR(Time::RealNow() - start, 60, 1);
}

// The network is looked at once a second, but an answer is not kept waiting for that: each of
// the sign-in's requests would otherwise cost the player up to a second.
TEST_F(RequestRunnerTest, AnAnswerIsTakenUpInTheFrameAfterItCame) {
    for (const char* method : {"GET", "POST", "PUT"}) {
        SCOPED_TRACE(method);
        server.Answer(Success(R"({"a":1})"));
        std::vector<std::string> heard;
        const ReplyCallback listener = [&](const APIResponse& reply) {
            heard.push_back(reply.ResponseData);
        };
        const AfterAuthWWWForm form;
        const RequestFlags flags{.canShowNoInternetPopup = true};
        const RoutineHandle request = Backend().StartRoutine(
            method == std::string_view("GET")
                ? APIRequestHandler::Get(server.Url(), form, listener, flags)
            : method == std::string_view("POST")
                ? APIRequestHandler::Post(server.Url(), form, listener, flags)
                : APIRequestHandler::Put(server.Url(), form, listener, flags));
        // One frame gets the request going, the wait lets its answer arrive while no frames run,
        // and the single frame after that has to deliver it.
        Step();
        platform::Services::WaitUntilIdle();
        Step();
        EXPECT_THAT(heard, ElementsAre(R"({"a":1})"));
        EXPECT_FALSE(request.IsRunning());
        server.TakeRequests();
    }
}

TEST_F(RequestRunnerTest, TheServerDownPopupLeadsToAnUncoveredScene) {
    server.Answer({500});
    // From the login the player stays at the login; from a match the way leads to the main scene.
    for (const auto& [from, to] : {std::pair{"AuthenticationScene", "AuthenticationScene"},
                                   std::pair{"GameScene", "MainScene_NFTMode"}}) {
        GoTo(from);
        // Both panels are up before the failure, so answering the popup has to clear them as well
        // as change the scene.
        Backend().ShowSceneLoadingPanel();
        Backend().ShowStumpLoadingPanel(true);
        Backend().GetConfigData([](auto&) { ADD_FAILURE(); });
        ASSERT_TRUE(RunOnlineUntil([] { return !Popup().empty(); }));
        AnswerPopup();
        EXPECT_EQ(scenes::Current(), to);
        EXPECT_FALSE(Showing("Loading") || Showing("Stumps") || Showing("Popup"));
    }
}

TEST_F(RequestRunnerTest, ARefusedSessionIsForgottenAndLeadsToTheLogin) {
    // The saved login and the progress file both belong to the player, and both must be gone once
    // the session is refused.
    AuthPlayerPrefbs::SavePlayerAuth({"me", token});
    platform::DataFiles::Write(ServerManager::kWorldCupProgressFile, "{}");
    server.Answer({401, R"({"error":true,"message":"Please authenticate"})"});
    Backend().ShowSceneLoadingPanel();
    Backend().GetTournaments([](auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(RunOnlineUntil([] { return Popup() == "Logged out"; }));
    AnswerPopup();
    EXPECT_EQ(scenes::Current(), "AuthenticationScene");
    EXPECT_FALSE(Showing("Loading"));
    EXPECT_FALSE(AuthPlayerPrefbs::GetPlayerAuth());
    EXPECT_FALSE(platform::DataFiles::Exists(ServerManager::kWorldCupProgressFile));
}

TEST_F(RequestRunnerTest, TheNoInternetPopupStaysUntilTheNetworkIsBack) {
    platform::Services::GetDevice().SetNetworkCut(true);
    // The cut is only what the device reports. The fake server still answers, so a request without
    // the popup flag succeeds.
    EXPECT_THAT(Outcome("GET", {}), ElementsAre("{}"));
    // The request ends without calling back. Outcome does not look at the NoInternet node, so its
    // list stays empty.
    EXPECT_THAT(Outcome("GET", {.canShowNoInternetPopup = true, .showLoadingScreen = true}),
                IsEmpty());
    // Closing has no effect while the network is cut.
    The<NoInternetPopup>()->Close();
    EXPECT_TRUE(Showing("NoInternet"));

    platform::Services::GetDevice().SetNetworkCut(false);
    The<NoInternetPopup>()->Close();
    Step(3);
    EXPECT_EQ(scenes::Current(), "MainScene_NFTMode");
    EXPECT_FALSE(Showing("NoInternet") || Showing("Loading"));
}

// A bar that vanished part way would read as a loading cut short.
TEST_F(RequestRunnerTest, TheLoadingPanelGoesOnceItsBarIsFullUnlessItIsShownAgain) {
    const auto bar = [] { return NodeAt("Loading/Bar")->Get<ui::Slider>()->Value(); };
    Backend().ShowSceneLoadingPanel();
    RunFor(4);
    Backend().CloseSceneLoadingPanelSimulation();
    // Closing first runs the bar to its end: after 0.15 seconds the panel is still up and the bar
    // not yet full.
    RunFor(0.15f);
    EXPECT_TRUE(Showing("Loading"));
    EXPECT_LT(bar(), 1);
    EXPECT_TRUE(RunUntil([] { return !Showing("Loading"); }, 0.5f));
    EXPECT_EQ(bar(), 1);

    Backend().ShowSceneLoadingPanel();
    RunFor(2);
    Backend().CloseSceneLoadingPanelSimulation();
    // Showing the panel 0.05 seconds into the closing must call that closing off. The second that
    // follows outlasts the 0.65 seconds allowed for it above, so a leftover hide would show.
    RunFor(0.05f);
    Backend().ShowSceneLoadingPanel();
    RunFor(1);
    EXPECT_TRUE(Showing("Loading"));
}

// Nobody asks for the indicator to be hidden here; the change of scene alone has to do it.
TEST_F(RequestRunnerTest, TheBusyIndicatorGoesWithTheSceneThatShowedIt) {
    Backend().ShowStumpLoadingPanel(true);
    GoTo("GameScene");
    EXPECT_FALSE(Showing("Stumps"));
}

TEST_F(RequestRunnerTest, APopupOpenedFromAButtonOrDuringTheHideStays) {
    const auto show = [](const std::string& header, std::function<void()> then = {}) {
        GenericPopup::instance->ShowPopup(
            {.Header = header, .YesButtonString = "OK", .YesButtonCallback = then});
    };
    // Second opens from inside First's button callback, so the hide that belongs to First must not
    // take it away.
    show("First", [&] { show("Second"); });
    AnswerPopup();
    EXPECT_EQ(Popup(), "Second");

    // One frame after the click the hide is under way, and Third opens in the middle of it. A
    // second later the old hide would have finished, so the popup must still be there and at full
    // scale.
    GenericPopup::instance->YesButtonClicked();
    Step();
    show("Third");
    RunFor(1);
    EXPECT_EQ(Popup(), "Third");
    EXPECT_EQ(NodeAt("Popup")->LocalScale(), Vec3(1));
}

// Blanks around the text are allowed, but an empty object or list, a bare value such as 7 and an
// unclosed object are refused. This is stricter than JSON itself, where {} and 7 are valid.
TEST(Convert, OnlyAnObjectOrListWithSomethingInItIsValidJson) {
    for (const char* valid : {" {\"a\":1} ", "[0]"}) EXPECT_TRUE(Convert::IsValidJson(valid));
    for (const char* invalid : {"", "{}", " [] ", "word", "7", "{\"a\":1"}) {
        EXPECT_FALSE(Convert::IsValidJson(invalid)) << invalid;
    }
}

}  // namespace
}  // namespace game
