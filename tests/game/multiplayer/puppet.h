#pragma once

#include <functional>
#include <set>

#include "engine/core/text.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "platform/rooms/room_client.h"
#include "support/api_client.h"

namespace game {

/// An opponent without a game: it answers each checkpoint of the user's with the same entry.
class Puppet : public platform::RoomListener, public platform::NetworkClient {
public:
    explicit Puppet(ApiClient account) : api(std::move(account)) {
        rooms.SetAddress(engine::text::Replace(api.serverUrl, "http", "ws") + "/rooms");
        rooms.SetBearerToken(api.token);
        rooms.SetAppVersion(engine::text::Split(api.settings.appVersion, ".").front());
        rooms.AddListener(*this);
    }
    ~Puppet() override { rooms.RemoveListener(*this); }

    void OnRoomPropertiesChanged(const platform::RoomProperties& written) override {
        const std::string user = usersRooms.LocalPlayer().userId;
        platform::RoomProperties answers;
        for (const auto& [key, value] : written) {
            const std::string own = engine::text::Replace(key, user, api.userId);
            if (own != key && answered.insert(own).second) answers[own] = answer(own, value);
        }
        if (!answers.empty()) rooms.SetRoomProperties(answers);
    }

    void Pump() override {}
    /// The game's clock stands still while an entry has reached only one of the two.
    bool Busy() const override {
        const platform::Room *own = rooms.CurrentRoom(), *users = usersRooms.CurrentRoom();
        return own && users && own->properties.size() != users->properties.size();
    }

    ApiClient api;
    platform::RoomClient rooms;
    /// Gets its own key and the user's entry.
    std::function<platform::RoomValue(const std::string&, const platform::RoomValue&)> answer =
        [](const std::string&, const platform::RoomValue& same) { return same; };

private:
    const platform::RoomClient& usersRooms = platform::RoomClient::Instance();
    std::set<std::string> answered;
};

}  // namespace game
