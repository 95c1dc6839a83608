/*
 * Runs the connection to the room service as a state machine and keeps a local copy of the room.
 * Requests check the state and go out at once; the answers are read in Pump, which first updates
 * the state and the room and then queues a notice for the listeners. A connection passes from
 * sign-in to Ready, and a join from there to InRoom. Notices go out one by one in order, and wait
 * while a scene loads or after a failed reconnection. Meanwhile messages are still read, so the
 * room can be ahead of the notice being delivered.
 */
#include "platform/rooms/room_client.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "platform/rooms/room_line.h"
#include "protocol/room_message.h"
#include "protocol/settings.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using protocol::RoomMessage;
using Kind = RoomMessage::Kind;

constexpr auto kPingInterval = 2s;
// Counted from when the ping was sent. If the service falls silent just after a pong, the next
// ping goes out 2 s after the last one, and the line is given up 10 s after that.
constexpr auto kAnswerTimeout = 10s;
constexpr auto kRetryPause = 1s;
// Own disconnects in quick succession keep at most this many old lines alive.
constexpr std::size_t kMaxClosingLines = 4;

// Polling takes the events out of the line, so anything else that arrived is thrown away. Use it
// just for lines whose messages nobody waits for any more.
bool HasEnded(const std::unique_ptr<RoomLine>& line) {
    return std::ranges::count(line->Poll(), WebSocket::Event::Kind::Closed,
                              &WebSocket::Event::kind);
}

}  // namespace

RoomClient& RoomClient::Instance() {
    static RoomClient instance;
    return instance;
}

// Defined here, like the destructor, because the header merely declares RoomLine, and the
// unique_ptr members need the whole type to destroy it.
RoomClient::RoomClient() = default;

RoomClient::~RoomClient() = default;

void RoomClient::AddListener(RoomListener& listener) {
    listeners.push_back(&listener);
}

void RoomClient::RemoveListener(RoomListener& listener) {
    std::erase(listeners, &listener);
}

void RoomClient::SetBearerToken(std::string token) {
    bearerToken = std::move(token);
}

void RoomClient::SetAppVersion(std::string version) {
    appVersion = std::move(version);
}

void RoomClient::SetNickName(std::string name) {
    localPlayer.nickName = std::move(name);
}

void RoomClient::SetAddress(std::string url) {
    address = std::move(url);
}

void RoomClient::SetKeepAliveInBackground(float seconds) {
    keepAliveInBackground = std::chrono::duration<float>(seconds);
}

// Each call starts the limit afresh from now, and coming back to the foreground removes it. The
// line's own thread watches the limit, so it holds even if Pump is not called in the background.
void RoomClient::SetInBackground(bool inBackground) {
    if (!line) return;
    const auto limit = Clock::now() + std::chrono::ceil<Clock::duration>(keepAliveInBackground);
    line->CloseAt(inBackground ? std::optional(limit) : std::nullopt);
}

// Forgets the last seat, so if this attempt fails, ReconnectAndRejoin returns false until a room
// has been joined again.
bool RoomClient::Connect() {
    if (IsConnected()) return false;
    roomToRejoin.clear();
    OpenLine(State::Connecting);
    return true;
}

// The queue is emptied before CloseLine, which adds this disconnect's own notices. In the other
// order the listeners would not hear of it.
void RoomClient::Disconnect() {
    if (!IsConnected()) return;
    notices.clear();  // They are about a connection that the caller has finished with.
    CloseLine(DisconnectCause::OwnDisconnect);
}

// The room's name outlives a drop, since CloseLine leaves it alone. Connect, a failed join and
// giving up the seat clear it.
bool RoomClient::ReconnectAndRejoin() {
    if (IsConnected() || roomToRejoin.empty()) return false;
    OpenLine(State::Reconnecting);
    return true;
}

bool RoomClient::IsConnected() const {
    return state != State::Disconnected;
}

bool RoomClient::IsReady() const {
    return state == State::Ready || state == State::InRoom;
}

bool RoomClient::InRoom() const {
    return state == State::InRoom;
}

// The sign-in is handed over at once, without waiting for the line's Opened event. The count of
// lines lets ReadLine notice that a listener has replaced the line it was reading.
void RoomClient::OpenLine(State opening) {
    line = std::make_unique<RoomLine>(address.empty() ? protocol::Settings::Current().roomsUrl
                                                      : address);
    state = opening;
    lineOpened = false;
    ++linesOpened;
    lastPingAt = Clock::now();
    pingUnanswered = true;  // The sign-in is timed like a ping.
    Send({.kind = Kind::SignIn, .name = appVersion, .text = bearerToken});
}

// Needs a line. After an own disconnect the line is kept in closingLines until it reports its end,
// so that its last messages can still go out; for another cause it is destroyed here.
void RoomClient::CloseLine(DisconnectCause cause) {
    line->Close();
    if (closingLines.size() == kMaxClosingLines) closingLines.erase(closingLines.begin());
    if (cause == DisconnectCause::OwnDisconnect) closingLines.push_back(std::move(line));
    line.reset();

    // Must read the state before it is overwritten below. A listener that retries from
    // OnDisconnected thus does so about once a second. A drop after the sign-in is reported
    // without this pause, because the state has left Reconnecting by then.
    if (state == State::Reconnecting && cause != DisconnectCause::OwnDisconnect) {
        holdNoticesUntil = Clock::now() + kRetryPause;
    }
    state = State::Disconnected;
    echoesDue = 0;
    currentLobby.reset();
    // The room is gone before the notices run, so CurrentRoom is already null in OnRoomLeft, which
    // comes before OnDisconnected.
    if (std::exchange(room, std::nullopt)) notices.push_back(&RoomListener::OnRoomLeft);
    notices.push_back([cause](RoomListener& listener) { listener.OnDisconnected(cause); });
}

// True means that there was a line to hand the message to, not that the message arrived.
bool RoomClient::Send(const RoomMessage& message) {
    if (line) line->Send(message.Encode());
    return line != nullptr;
}

bool RoomClient::SendInRoom(const RoomMessage& message) {
    return InRoom() && Send(message);
}

// Joining is set before any answer, so a second join is turned down until the service reports
// success or failure. The player is copied into the message here; OnJoined makes up for properties
// set after that.
bool RoomClient::SendJoin(RoomMessage message) {
    if (state != State::Ready) return false;
    state = State::Joining;
    message.player = localPlayer;
    return Send(message);
}

/// A lobby is only a name that rooms are filed under, so the service need not hear of this.
bool RoomClient::JoinLobby(const std::string& lobby) {
    if (state != State::Ready) return false;
    // Tests whether a lobby was set, not its name. Going from A to B reports left and then joined;
    // the first lobby reports joined alone.
    if (std::exchange(currentLobby, lobby)) notices.push_back(&RoomListener::OnLobbyLeft);
    notices.push_back(&RoomListener::OnLobbyJoined);
    return true;
}

bool RoomClient::JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers,
                                RoomMatching matching) {
    return SendJoin({.kind = Kind::JoinRandom,
                     .lobby = lobby,
                     .text = filter,
                     .number = static_cast<int>(matching),
                     .options = RoomOptions{.maxPlayers = maxPlayers}});
}

bool RoomClient::CreateRoom(const std::string& lobby, const RoomOptions& options) {
    return SendJoin({.kind = Kind::Create, .lobby = lobby, .options = options});
}

bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return !name.empty() && SendJoin({.kind = Kind::JoinOrCreate,
                                      .name = name,
                                      .lobby = currentLobby.value_or(""),
                                      .options = options});
}

// The own copy changes at once, without waiting for an echo. Being InRoom implies that `room` is
// set.
bool RoomClient::SetRoomOpen(bool open) {
    if (!SendInRoom({.kind = Kind::SetOpen, .flag = open})) return false;
    room->isOpen = open;
    return true;
}

// The room copy stays until the service answers with Left, but in the Leaving state further room
// requests return false.
bool RoomClient::LeaveRoom(bool asInactive) {
    if (!SendInRoom({.kind = Kind::Leave, .flag = asInactive})) return false;
    state = State::Leaving;
    if (!asInactive) roomToRejoin.clear();
    return true;
}

// The count keeps Busy true until ReceiveInRoom sees the echo, which is also where the own copy
// changes.
bool RoomClient::SetRoomProperties(const RoomProperties& properties) {
    if (!SendInRoom({.kind = Kind::SetRoomProperties, .properties = properties})) return false;
    ++echoesDue;
    return true;
}

// Returns true outside a room too, where the change is just stored. In a room the own entry can be
// found: OnJoined rejects a room without it, and OnPlayerChanged does not touch it.
bool RoomClient::SetLocalPlayerProperties(const RoomProperties& properties) {
    protocol::MergeProperties(localPlayer.properties, properties);
    if (SendInRoom({.kind = Kind::SetPlayerProperties, .properties = properties})) {
        room->FindPlayer(localPlayer.number)->properties = localPlayer.properties;
    }
    return true;
}

bool RoomClient::RaiseEvent(int code, RoomValue payload) {
    return SendInRoom({.kind = Kind::Event, .code = code, .values = {std::move(payload)}});
}

bool RoomClient::CallRemote(const std::string& name, CallTarget target,
                            std::vector<RoomValue> arguments) {
    return SendInRoom({.kind = Kind::Call,
                       .name = name,
                       .flag = target == CallTarget::All,
                       .values = std::move(arguments)});
}

// Held weakly: HoldsNotices stops waiting when the load is done or its record no longer exists.
void RoomClient::LoadScene(const std::string& name) {
    sceneLoad = engine::scenes::LoadAsync(name);
}

const Room* RoomClient::CurrentRoom() const {
    return room ? &*room : nullptr;
}

int RoomClient::PlayerCount() const {
    return room ? room->PlayerCount() : 0;
}

std::vector<RoomPlayer> RoomClient::Players() const {
    return room ? room->players : std::vector<RoomPlayer>();
}

std::vector<RoomPlayer> RoomClient::OtherPlayers() const {
    std::vector<RoomPlayer> players = Players();
    std::erase_if(players, [this](const RoomPlayer& player) { return IsLocal(player); });
    return players;
}

const RoomPlayer* RoomClient::Master() const {
    return room ? room->FindPlayer(room->masterNumber) : nullptr;
}

bool RoomClient::IsMaster() const {
    return room && room->masterNumber == localPlayer.number;
}

bool RoomClient::IsLocal(const RoomPlayer& player) const {
    return player.number == localPlayer.number;
}

// The first delivery hands out what requests queued since the last Pump, before new messages
// change the room; the second covers a timeout found by KeepAlive. Reading comes before KeepAlive
// so that a pong which arrived during a long stall counts before the wait is judged.
void RoomClient::Pump() {
    std::erase_if(closingLines, HasEnded);
    DeliverNotices();
    ReadLine();
    KeepAlive();
    DeliverNotices();
}

// Held notices wait for a scene or the retry pause, not for an answer, so they do not count as
// busy. Signing in, joining and leaving do.
bool RoomClient::Busy() const {
    if (HoldsNotices()) return false;
    return (IsConnected() && !IsReady()) || echoesDue > 0 || !notices.empty();
}

void RoomClient::ReadLine() {
    if (!line) return;
    const int reading = linesOpened;
    for (const WebSocket::Event& event : line->Poll()) {
        if (event.kind == WebSocket::Event::Kind::Opened) {
            lineOpened = true;
        } else if (event.kind == WebSocket::Event::Kind::Closed) {
            CloseLine(CauseOfClosing(event.text));
        } else if (const auto message = RoomMessage::Decode(event.text)) {
            Receive(*message);
        } else {
            CloseLine(DisconnectCause::Exception);
        }
        // One by one, so that each call sees the room as it was then. A listener may end the line.
        DeliverNotices();
        // A listener may disconnect and connect again during the delivery. There is a line then,
        // but the count has gone from, say, 3 to 4, and the remaining events belong to the old
        // one.
        if (!line || linesOpened != reading) return;
    }
}

// An empty reason counts as the service's own decision, even before the line has opened. With a
// reason, what matters is whether the line ever opened; if not, the text tells a failed name
// lookup from other failures.
DisconnectCause RoomClient::CauseOfClosing(const std::string& reason) const {
    if (reason.empty()) return DisconnectCause::ServerLogic;
    engine::log::Info("The room service's line closed: {}", reason);
    if (lineOpened) return DisconnectCause::ServerReasonUnknown;
    return engine::text::Contains(reason, "Host not found") ? DisconnectCause::NameNotResolved
                                                            : DisconnectCause::ConnectError;
}

// One ping is out at a time, and the interval runs from ping to ping. After a pong that took 3 s,
// the next ping goes out in the same Pump.
void RoomClient::KeepAlive() {
    if (!line) return;
    const auto waited = Clock::now() - lastPingAt;
    if (pingUnanswered) {
        if (waited > kAnswerTimeout) CloseLine(DisconnectCause::ClientTimeout);
    } else if (waited > kPingInterval) {
        lastPingAt = Clock::now();
        pingUnanswered = Send({.kind = Kind::Ping});
    }
}

void RoomClient::Receive(const RoomMessage& message) {
    switch (message.kind) {
        case Kind::SignedIn: return OnSignedIn(message.text);
        case Kind::Refused:
            engine::log::Warning("The room service refused the sign-in: {}", message.text);
            return CloseLine(DisconnectCause::SignInRefused);
        case Kind::SignedOut:
            engine::log::Info("The room service ended the line: the sign-in has ended");
            return CloseLine(DisconnectCause::SignedOut);
        case Kind::Pong:
            pingUnanswered = false;
            // Includes the wait until Pump read the pong, and is rounded up, so 0.3 ms shows as 1.
            pingMs =
                std::chrono::ceil<std::chrono::milliseconds>(Clock::now() - lastPingAt).count();
            return;
        case Kind::Joined: return OnJoined(message);
        case Kind::JoinFailed:
            state = State::Ready;
            // A seat that could not be retaken is forgotten, so ReconnectAndRejoin does not try it
            // again. The notice copies the message because it may run long after this call.
            roomToRejoin.clear();
            return notices.push_back([message](RoomListener& listener) {
                const auto call =
                    message.flag ? &RoomListener::OnRandomJoinFailed : &RoomListener::OnJoinFailed;
                (listener.*call)(static_cast<JoinError>(message.code), message.text);
            });
        default:
            if (room) ReceiveInRoom(message);
    }
}

// Receive calls this just while `room` is set, so messages that come after the room has gone are
// dropped.
void RoomClient::ReceiveInRoom(const RoomMessage& message) {
    switch (message.kind) {
        case Kind::Left:
            // Ready is set before the notices run, so a listener can join another room straight
            // from OnRoomLeft.
            state = State::Ready;
            room.reset();
            notices.push_back(&RoomListener::OnRoomLeft);
            return notices.push_back(&RoomListener::OnRoomServiceConnected);
        case Kind::PlayerEntered:
        case Kind::PlayerLeft: return OnPlayerChanged(message);
        case Kind::SetOpen: room->isOpen = message.flag; return;
        case Kind::SetPlayerProperties:
            if (RoomPlayer* player = room->FindPlayer(message.number)) {
                protocol::MergeProperties(player->properties, message.properties);
            }
            return;
        case Kind::SetRoomProperties:
            // The number is the writer's. Listeners get the written keys alone; the merged result
            // is in the room.
            if (message.number == localPlayer.number) --echoesDue;
            protocol::MergeProperties(room->properties, message.properties);
            return notices.push_back([written = message.properties](RoomListener& listener) {
                listener.OnRoomPropertiesChanged(written);
            });
        case Kind::Event:
            // The notice reads the first value, so an event without one is dropped.
            if (message.values.empty()) return;
            return notices.push_back([message](RoomListener& listener) {
                listener.OnRoomEvent(message.code, message.values.front());
            });
        case Kind::Call:
            return notices.push_back([message](RoomListener& listener) {
                listener.OnRemoteCall(message.name, message.values);
            });
        default: return;
    }
}

void RoomClient::OnSignedIn(const std::string& userId) {
    localPlayer.userId = userId;
    pingUnanswered = false;
    // Ready has to be set first, or SendJoin would refuse the rejoin. When reconnecting,
    // OnRoomServiceConnected is skipped, and the listeners hear the result of the join instead.
    if (std::exchange(state, State::Ready) == State::Reconnecting) {
        SendJoin({.kind = Kind::Rejoin, .name = roomToRejoin});
    } else {
        notices.push_back(&RoomListener::OnRoomServiceConnected);
    }
}

void RoomClient::OnJoined(const RoomMessage& message) {
    if (!message.room || !message.room->FindPlayer(message.number)) {
        return CloseLine(DisconnectCause::Exception);
    }
    state = State::InRoom;
    room = message.room;
    roomToRejoin = room->name;
    localPlayer.number = message.number;
    // Needs the state, room and number set above, since the call sends in the room and looks up
    // the own entry. It gets a copy because it merges its argument into the very properties that
    // are passed.
    if (room->FindPlayer(message.number)->properties != localPlayer.properties) {
        SetLocalPlayerProperties(RoomProperties(localPlayer.properties));  // Set while joining.
    }
    if (std::exchange(currentLobby, std::nullopt)) notices.push_back(&RoomListener::OnLobbyLeft);
    notices.push_back(&RoomListener::OnRoomJoined);
}

// The message's number is the master after the change. The old entry is removed first, so a
// returning player does not appear twice, and the insertion keeps the order by number. If player 2
// of 1, 2, 3 leaves but keeps the seat, the entry goes back between 1 and 3 marked inactive, and
// the count stays 3.
void RoomClient::OnPlayerChanged(const RoomMessage& message) {
    if (!message.player || IsLocal(*message.player)) return;
    const RoomPlayer& player = *message.player;
    const bool entered = message.kind == Kind::PlayerEntered;
    room->masterNumber = message.number;
    std::erase_if(room->players,
                  [&](const RoomPlayer& old) { return old.number == player.number; });
    if (entered || player.isInactive) {
        room->players.insert(
            std::ranges::lower_bound(room->players, player.number, {}, &RoomPlayer::number),
            player);
    }
    notices.push_back([player, entered](RoomListener& listener) {
        entered ? listener.OnPlayerEntered(player) : listener.OnPlayerLeft(player);
    });
}

bool RoomClient::HoldsNotices() const {
    const auto load = sceneLoad.lock();
    return (load && !load->done) || Clock::now() < holdNoticesUntil;
}

void RoomClient::DeliverNotices() {
    // The hold is checked before each notice, because a listener may call LoadScene; the rest then
    // wait for the new scene.
    while (!notices.empty() && !HoldsNotices()) {
        // Taken off the queue before it runs, since a listener may call Disconnect, which clears
        // the queue.
        const Notice notice = std::move(notices.front());
        notices.pop_front();
        // Walks a copy, as listeners may be added or removed meanwhile; one added now first hears
        // the next notice.
        for (RoomListener* listener : std::vector(listeners)) {
            // An earlier listener may have removed it.
            if (std::ranges::count(listeners, listener) == 0 || !listener->IsListening()) continue;
            engine::errors::Guard("a room listener", [&] { notice(*listener); });
        }
    }
}

}  // namespace platform
