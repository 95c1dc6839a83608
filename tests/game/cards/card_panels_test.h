/*
 * Gives the card tests a backend, a signed-in user and a canvas of real prefabs. A derived fixture
 * fills user and config first and then calls Show, which hands both to the store before it builds
 * the prefabs. A test sets the reply with Answer or Refuse, acts, and calls Settle so that the
 * reply can arrive before it looks at the screen.
 */
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/session/net/player_auth.h"
#include "support/backend_test.h"
#include "support/fake_http_server.h"
#include "support/session_test.h"

namespace game {

/// The real prefabs, without the home screen, against a server that answers as it is told. Both
/// economies have a batsman and a bowler of each grade.
class CardPanelsTest : public BackendTest {
protected:
    void Show(const std::string& prefabs) {
        Screen::Resize(1920, 1080);
        // The refusal is in place before the backend starts, so a request that no test has
        // prepared for meets an error reply.
        Refuse("Not now.");
        StartBackend(server.Url());
        Store()._playerAuth = std::make_shared<PlayerAuth>("user", std::string(120, 't'));
        // The grade counts along with the codes, from 0 for RK to 3 for LG. With the two roles
        // this gives eight cards, from BA-RK-1 to BW-LG-1.
        for (int grade = 0; const std::string code : {"RK", "RA", "EP", "LG"}) {
            for (const std::string role : {"BA-", "BW-"})
                config.vrdPlayerCards.push_back(MasterCard(role + code + "-1", CardLevel(grade)));
            ++grade;
        }
        config.nonVrdPlayerCards = config.vrdPlayerCards;
        config.teamStrengthMultiplayer = {1, 1.5f, 2, 3};
        Store().SetConfigData(config);
        Store().SetUserData(user);
        Store().SetServerTime(Time::Utc().ToString());
        // Each name in the space-separated list replaces $item, so "CardScreen" loads the prefab
        // Cards/CardScreen.
        Build(
            "<Node name='Pictures'><SpriteDownloadManager/></Node><Node "
            "name='Canvas'><Canvas/><Repeat each='" +
            prefabs + "'><Node prefab='Cards/$item'/></Repeat></Node>");
        Step();
    }

    template <class Record>
    void Answer(const Record& record) {
        // The doubled braces are the formatter's escape for single ones. The record becomes the
        // response field of a reply without error.
        server.Answer(
            {.body = fmt::format(R"({{"error":false,"response":{}}})", json::Write(record))});
    }
    void Refuse(std::string_view message) {
        // The message goes in without escaping, so a quote or a backslash in it would break the
        // JSON.
        server.Answer({.body = fmt::format(R"({{"error":true,"message":"{}"}})", message)});
    }
    /// Long enough for a request and the one that follows it.
    void Settle() { RunOnlineFor(2.5f); }
    void Press(std::string_view path) {
        // A failed assertion leaves this helper but not the test that called it, which runs on
        // without the click.
        ASSERT_TRUE(Showing(path)) << path;
        NodeAt(path)->Get<ui::Button>()->Click();
    }
    std::string Requested() {
        std::string targets;
        for (const auto& request : server.TakeRequests()) targets += request.target + "\n";
        return targets;
    }

    FakeHttpServer server;
    ORVA_UserData user;
    ORVA_ConfigData config;
};

}  // namespace game
