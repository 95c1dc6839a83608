#include "platform/socket_io/socket_io_client.h"
#include "server/server_test.h"

namespace {

class PassChannel : public ServerTest {
protected:
    void Open(const std::string& storedToken) {
        socket.emplace(server.Url() + "/", platform::SocketIoClient::Options{.auth = [storedToken] {
                           return Json(Form{{"token", storedToken}}).Dump();
                       }});
        for (const char* event : {"message", "error"}) {
            socket->On(event, [this](const std::string& text) { heard.push_back(text); });
        }
        socket->Open();
    }

    std::string Next() {
        Await([&] { return heard.size() > read; });
        return heard[read++];
    }

    std::optional<platform::SocketIoClient> socket;
    std::vector<std::string> heard;
    std::size_t read = 0;
};

TEST_F(PassChannel, FollowsTheSalesOfAPot) {
    const ApiClient me = Member(), other = Member();
    const std::string pot = OngoingPot(me, "Premier Pass");
    const auto news = [&](const char* name, const Form& data) {
        return Json(Form{{"eventName", name}, {"potId", pot}, {"data", data}}).Dump();
    };
    Open(protocol::SealEnvelope(me.token, me.settings.beforeLoginKey));
    socket->Emit("potRoom", Json(Form{{"potId", pot}}).Dump());
    EXPECT_EQ(Next(), news("potRoom", {{"availableSlot", 64}, {"maxSlot", 64}}));

    other.Post("v2/pots/" + pot + "/pay/entryfee").Ok();
    EXPECT_EQ(Next(), news("slotsAvailable", {{"potId", pot}, {"available", 63}}));
    socket->Emit("tPaid", std::vector{other.userId, pot});  // Not ours to ask: no answer.
    socket->Emit("tPaid", std::vector{me.userId, pot});
    EXPECT_EQ(Next(), news("isUserPaid", {{"isRegistered", false}}));

    me.Post("v2/pots/" + pot + "/pay/entryfee").Ok();
    EXPECT_EQ(Next(), news("slotsAvailable", {{"potId", pot}, {"available", 62}}));
    EXPECT_EQ(Next(), news("isUserPaid", {{"isRegistered", true}}));
}

TEST_F(PassChannel, RefusesAnEmptyToken) {
    Open("");
    EXPECT_THAT(Next(), HasSubstr("Please authenticate"));
}

}  // namespace
