/*
 * Puts the game's shared room client and a second one into one room on a test server, then checks
 * what reaches the scene. The second client makes remote calls, counted by a behaviour that scene
 * XML creates by name. The voice test works through player properties instead.
 */
#include "platform/rooms/room_behaviour.h"

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "platform/rooms/voice.h"
#include "server/server_test.h"

namespace {

using namespace platform;

class CallCounter : public RoomBehaviour {
public:
    void OnRemoteCall(const std::string&, const std::vector<RoomValue>&) override { ++calls; }

    int calls = 0;

    REFLECT(CallCounter);
};

REGISTER(CallCounter);

/// The game's own client and one other, together in a room.
class RoomInAScene : public ServerTest {
protected:
    RoomInAScene() {
        for (RoomClient* client : {&own, &other}) {
            client->SetAddress(server.Url() + "/rooms");
            client->SetBearerToken(Guest().token);
            client->Connect();
            Await([&] { return client->IsReady(); });
            client->JoinOrCreateRoom("scene", {});
            Await([&] { return client->InRoom(); });
        }
    }

    // The shared instance outlives the fixture, so without this it would still be connected when
    // the next test starts.
    ~RoomInAScene() override { own.Disconnect(); }

    /// Makes a call, and waits for a property that was written after it.
    void CallFromOther() {
        other.CallRemote("Rematch", RoomClient::CallTarget::Others);
        // Messages keep their order, so once own sees this value, the call has arrived too. The
        // rising number stops a later wait from ending on an earlier value.
        other.SetRoomProperties({{"sent", ++sent}});
        Await([&] { return PropertyOr<int>(own.CurrentRoom()->properties, "sent") == sent; });
    }

    engine::World world;
    RoomClient& own = RoomClient::Instance();
    RoomClient other;
    int sent = 0;
};

TEST_F(RoomInAScene, OnlyEnabledBehavioursHear) {
    world.AddScene(R"(<Scene><Node name="Counter"><CallCounter/></Node></Scene>)");
    const auto counter = engine::FindByType<CallCounter>();
    CallFromOther();
    counter->SetEnabled(false);
    CallFromOther();
    EXPECT_EQ(counter->calls, 1);

    engine::DestroyNow(counter->node);
    world.Step(0.01f);
    CallFromOther();
}

TEST_F(RoomInAScene, ASceneLoadedThroughTheClientMissesNothing) {
    const TemporaryFolder content;
    engine::files::Write(content.path / "scenes/Counting.xml",
                         R"(<Scene><Node name="Counter"><CallCounter/></Node></Scene>)");
    engine::resources::Mount(content.path);
    own.LoadScene("Counting");
    // Sent before the loop below has seen the scene loaded, yet the final count of 2 includes it.
    CallFromOther();
    Await([&] {
        world.Step(0.01f);
        return engine::scenes::IsLoaded("Counting");
    });
    CallFromOther();
    EXPECT_EQ(engine::FindByType<CallCounter>()->calls, 2);
    engine::resources::Unmount(content.path);
}

TEST_F(RoomInAScene, AVoiceObjectIsKnownToTheRoom) {
    EXPECT_TRUE(VoiceObject::FindAll().empty());
    EXPECT_TRUE(VoiceObject::CreateOwn()->IsMine());
    Await([&] { return !other.OtherPlayers().at(0).properties.empty(); });

    // Copying own's properties makes the other player look like one with a voice object, so a
    // second object, not ours, must appear.
    other.SetLocalPlayerProperties(other.OtherPlayers().at(0).properties);
    Await([] { return VoiceObject::FindAll().size() == 2; });
    EXPECT_FALSE(VoiceObject::FindAll()[1]->IsMine());
    EXPECT_EQ(engine::FindAllByTag(VoiceObject::kTag).size(), 2u);
}

}  // namespace
