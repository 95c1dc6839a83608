/*
 * Breaks off a running match with each of three failure popups and checks that the scene reached
 * by its button starts clean. The test first sets up what could leak, a stopped clock, an open
 * room connection and the loading cover, then shows the popup through the member pointer in
 * Failure.
 */
#include "game/foundation/config/game_data.h"
#include "game/session/facade/server_manager.h"
#include "platform/rooms/room_client.h"
#include "support/match_test.h"

namespace game {
namespace {

struct Failure {
    const char* name;
    void (ServerManager::*show)();
    const char* button;
    const char* scene;

    friend void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }
};

class BrokenOffMatchTest : public MatchTest, public testing::WithParamInterface<Failure> {};

TEST_P(BrokenOffMatchTest, LeavesNeitherAPauseNorACoverNorAConnectionBehind) {
    EnterMatch();
    ASSERT_TRUE(RunToRunUp());
    platform::RoomClient::Instance().Connect();
    // A scale of 0 stands for a paused match; left so, the next scene would stand still.
    Time::SetScale(0);
    ServerManager& backend = *ServerManager::Instance;
    backend.ShowStumpLoadingPanel(true);
    (backend.*GetParam().show)();

    Drive(fmt::format("wait 0.5\ntap \"{}\"\nwait scene {}\nwait 0.1", GetParam().button,
                      GetParam().scene));
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    EXPECT_FALSE(platform::RoomClient::Instance().IsConnected());
    // The cover may still be there when the scene arrives, so it is given time to go instead of
    // being checked at once.
    EXPECT_TRUE(RunUntil([] { return !FindNode("StumpLoader"); }, 5));
}

INSTANTIATE_TEST_SUITE_P(EachPopup, BrokenOffMatchTest,
                         testing::Values(Failure{"NoInternet", &ServerManager::ShowNoInternetPopup,
                                                 "Try again", "MainScene_NFTMode"},
                                         Failure{"ServerDown", &ServerManager::ShowServerDownPopup,
                                                 "OK", "MainScene_NFTMode"},
                                         Failure{"LoggedOut", &ServerManager::ShowLoggedOutPopup,
                                                 "OK", "AuthenticationScene"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
