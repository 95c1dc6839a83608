#pragma once

#include "engine/scene/behaviour.h"
#include "platform/rooms/room_client.h"

namespace platform {

/// A behaviour that hears from the game's room client for as long as it is enabled. Override the
/// calls of RoomListener; there is nothing to subscribe.
class RoomBehaviour : public engine::Behaviour, public RoomListener {
public:
    RoomBehaviour() { Rooms().AddListener(*this); }
    ~RoomBehaviour() override { Rooms().RemoveListener(*this); }

    static RoomClient& Rooms() { return RoomClient::Instance(); }

    bool IsListening() const final { return IsRunning(); }

protected:
    /// An override calls this too, or the keep-alive in the background has no limit.
    void OnApplicationPause(bool paused) override { Rooms().SetInBackground(paused); }
};

}  // namespace platform
