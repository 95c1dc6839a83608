#pragma once

#include <thread>

#include "bad_line.h"
#include "engine/core/json_records.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utils.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament_group.h"
#include "online_test.h"
#include "puppet.h"

namespace game {

/// The game in this process, signed in and at home, behind a line that can be broken.
class SearchTest : public OnlineTest {
protected:
    void SetUp() override {
        line.beforeUpload = PlayedInFull();
        user = NewAccount("ann");
        options.game.serverUrl = line.url;
        Drive("wait scene MainScene_NFTMode 60\nwait 3");
    }

    static DataBankManager& Store() { return *DataBankManager::Instance(); }
    static platform::RoomClient& Rooms() { return platform::RoomClient::Instance(); }

    /// Lets messages travel while the game's clock stands still.
    static void Await(const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (; !condition(); std::this_thread::sleep_for(1ms)) {
            platform::NetworkClient::PumpAll();
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited in vain");
        }
    }

    /// Searches in that pot until the user waits alone in a room.
    void Search(std::string_view potName, const std::function<void(Tournament&)>& change = {}) {
        const auto pots = json::FromValue<TournamentGroup>(user.api.Get("v1/user/getpots").Ok());
        Tournament pot = FindBy(pots.ongoing, &Tournament::name, potName).value();
        if (change) change(pot);
        Store().EncryptSessionTournamentData(pot);
        scenes::Load(scene_names::kMatchmaking);
        ASSERT_TRUE(RunUntil([] { return Rooms().InRoom(); }));
        Step(3);
    }

    /// The puppet takes the free seat, with the user's own profile but for `changes`.
    void Seat(Puppet& puppet, const platform::RoomProperties& changes = {}) {
        platform::RoomProperties profile = Rooms().LocalPlayer().properties;
        protocol::MergeProperties(profile, changes);
        puppet.rooms.Connect();
        Await([&] { return puppet.rooms.IsReady(); });
        puppet.rooms.SetLocalPlayerProperties(profile);
        puppet.rooms.JoinRandomRoom(
            Utils::RemoveSpaces(Store().GetInterfaceTournamentType().GetLobbyName()), "", 2,
            platform::RoomMatching::Fill);
        Await([&] { return puppet.rooms.InRoom() && Rooms().PlayerCount() == 2; });
    }

    /// In a stadium, the seated puppet buys its ticket and says that the match can start.
    static void Agree(Puppet& puppet) {
        const std::string game =
            room_keys::TextOf(Rooms().CurrentRoom()->properties, room_keys::kGameId);
        puppet.api
            .Post("v2/nonvrd/user/gameauth",
                  {{"pot_id", kStadium}, {"game_id", game}, {"is_bot", "0"}})
            .Ok();
        puppet.rooms.SetRoomProperties({{room_keys::kCanStart, true}});
        Await([] { return Rooms().CurrentRoom()->properties.contains(room_keys::kCanStart); });
    }

    BadLine line{server.url};
    Account user;
};

}  // namespace game
