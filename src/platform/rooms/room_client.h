#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/network_client.h"
#include "platform/rooms/room_listener.h"

namespace engine::scenes {
struct Loading;
}

namespace protocol {
struct RoomMessage;
}

namespace platform {

class RoomLine;

/// The client of the room service. Requests return whether they were sent; their results go to
/// the listeners. The connection and the copy of the room outlive scenes, and stay up to date
/// with nobody listening.
class RoomClient : public NetworkClient {
public:
    enum class CallTarget { Others, All };

    /// The game's client.
    static RoomClient& Instance();

    RoomClient();
    ~RoomClient() override;

    void AddListener(RoomListener& listener);
    void RemoveListener(RoomListener& listener);

    // ---- Settings, read by the next Connect or join.

    /// The token of the backend's sign-in. The session sets it at login.
    void SetBearerToken(std::string token);

    /// Clients of different versions never meet.
    void SetAppVersion(std::string version);
    void SetNickName(std::string name);

    /// Overrides the address of the settings.
    void SetAddress(std::string url);

    /// How long the connection may last while the application is in the background.
    void SetKeepAliveInBackground(float seconds);

    /// A RoomBehaviour reports this by itself.
    void SetInBackground(bool inBackground);

    // ---- Connection.

    /// False if already connected.
    bool Connect();

    /// What was sent before still arrives. IsConnected is false at once; a seat is kept as for a
    /// drop.
    void Disconnect();

    /// Connects again and retakes the seat in the last room. False if still connected, or if there
    /// is no seat to retake. Failures are reported a second apart, so a listener may retry at once.
    bool ReconnectAndRejoin();

    /// True from Connect on, before the service has answered.
    bool IsConnected() const;

    /// Signed in, and not in the middle of joining or leaving.
    bool IsReady() const;
    bool InRoom() const;

    /// The last round trip.
    int PingMs() const { return pingMs; }

    // ---- Lobbies and rooms.

    bool JoinLobby(const std::string& lobby);

    /// Takes an open, visible room of the lobby that passes the filter (docs/server.md); an empty
    /// filter passes any.
    bool JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers,
                        RoomMatching matching);

    /// The service names the room.
    bool CreateRoom(const std::string& lobby, const RoomOptions& options);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);

    /// Opens or closes the room to newcomers. No listener hears of it.
    bool SetRoomOpen(bool open);

    /// Gives the seat up, or with `asInactive` keeps it for the room's player time-to-live.
    bool LeaveRoom(bool asInactive = false);

    /// Merged key by key, and echoed to all; the own copy changes with the echo.
    bool SetRoomProperties(const RoomProperties& properties);

    /// Merged key by key, at once. Set outside a room, they travel with the next join.
    bool SetLocalPlayerProperties(const RoomProperties& properties);

    /// To the other players, reliably and in order. `code` is 0 to 255.
    bool RaiseEvent(int code, RoomValue payload);
    bool CallRemote(const std::string& name, CallTarget target,
                    std::vector<RoomValue> arguments = {});

    /// Loads a scene, and holds the listeners' calls back until it stands, so that its behaviours
    /// miss none.
    void LoadScene(const std::string& name);

    // ---- The room. Pointers and references hold until the next Pump or Disconnect.

    /// Null outside a room.
    const Room* CurrentRoom() const;

    /// Inactive players too; 0 outside a room.
    int PlayerCount() const;

    /// All, by number, inactive ones too.
    std::vector<RoomPlayer> Players() const;
    std::vector<RoomPlayer> OtherPlayers() const;
    const RoomPlayer& LocalPlayer() const { return localPlayer; }

    /// The creator, or whoever stayed when the creator left. Null outside a room.
    const RoomPlayer* Master() const;
    bool IsMaster() const;
    bool IsLocal(const RoomPlayer& player) const;

    void Pump() override;
    bool Busy() const override;

private:
    using Clock = std::chrono::steady_clock;
    using Notice = std::function<void(RoomListener&)>;
    enum class State { Disconnected, Connecting, Reconnecting, Ready, Joining, InRoom, Leaving };

    void OpenLine(State opening);
    void CloseLine(DisconnectCause cause);
    bool Send(const protocol::RoomMessage& message);
    bool SendInRoom(const protocol::RoomMessage& message);
    bool SendJoin(protocol::RoomMessage message);
    void ReadLine();
    DisconnectCause CauseOfClosing(const std::string& reason) const;
    void KeepAlive();
    void Receive(const protocol::RoomMessage& message);
    void ReceiveInRoom(const protocol::RoomMessage& message);
    void OnSignedIn(const std::string& userId);
    void OnJoined(const protocol::RoomMessage& message);
    void OnPlayerChanged(const protocol::RoomMessage& message);
    bool HoldsNotices() const;
    void DeliverNotices();

    State state = State::Disconnected;
    std::unique_ptr<RoomLine> line;
    bool lineOpened = false;
    int linesOpened = 0;
    std::vector<std::unique_ptr<RoomLine>> closingLines;  ///< Still sending their last messages.

    std::string address;
    std::string bearerToken;
    std::string appVersion;
    std::optional<std::string> currentLobby;
    RoomPlayer localPlayer;
    std::optional<Room> room;
    std::string roomToRejoin;

    std::vector<RoomListener*> listeners;
    std::deque<Notice> notices;
    Clock::time_point holdNoticesUntil;
    std::weak_ptr<engine::scenes::Loading> sceneLoad;

    Clock::time_point lastPingAt;  ///< Or when the line was opened.
    bool pingUnanswered = false;
    int pingMs = 0;
    int echoesDue = 0;  ///< Own property writes that have not come back yet.
    std::chrono::duration<float> keepAliveInBackground{60};
};

}  // namespace platform
