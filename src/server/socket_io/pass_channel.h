#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "server/address_limits.h"
#include "server/net/listener.h"
#include "server/net/socket_peer.h"

namespace server {

class Api;

/// The Socket.IO channel on which the lobby follows a paid tournament's passes. It speaks
/// Engine.IO 4, in the default namespace only: over WebSocket, or over HTTP long-polling and then
/// upgraded to WebSocket, as a standard client does with its default options.
class PassChannel {
public:
    /// A client's `auth.token` is its bearer token sealed under `beforeLoginKey`.
    PassChannel(Api& api, std::string beforeLoginKey, AddressLimits limits = AddressLimits());
    ~PassChannel();

    /// The answer that turns away a WebSocket, or a poll, of any Engine.IO but 4; none for 4.
    static std::optional<HttpResponse> RefuseSocket(std::string_view target);

    /// A WebSocket: a session of its own, or the upgrade of the polled one that its query names.
    /// Null for a session that is not known.
    std::unique_ptr<SocketSession> Connect(const std::string& target,
                                           const std::string& remoteAddress, SocketPeer& peer);

    /// A request of the polling transport: a long poll (GET) or packets from the client (POST).
    void Poll(const HttpRequest& request, const Listener::Respond& respond);

    /// Tells everyone who follows the pot how many passes are left, and the buyer's own lines
    /// that the buyer holds one. The passes are counted once, whoever follows, and the news goes
    /// out a part at a time (`Later`), so that requests are answered in between.
    void AnnounceSale(const std::string& potId, const std::string& buyerId);

    /// Runs work on the server's thread after what is waiting; without it, news goes out whole.
    std::function<void(std::function<void()>)> later;

    /// Ends every line of the user, telling it that its sign-in has ended.
    void EndLinesOf(const std::string& userId);

    /// Sends the pings that are due, closes the sessions that have not signed in in time, and
    /// forgets the polled sessions that have ended.
    void Tick();

private:
    class Session;
    class PolledLine;
    class Upgrade;
    struct Polled;
    /// A session that follows a pot, in the order that sessions were opened.
    struct Follower {
        std::uint64_t session = 0;
        Session* follower = nullptr;
    };
    /// The news of a pot's latest sales, on its way to the pot's followers.
    struct Announcement {
        std::string left, paid;
        std::set<std::string> buyers;
        std::uint64_t sentUpTo = 0;  ///< The last follower told, by its session's number.
    };

    /// Each user may hold this many lines; a newer one ends the oldest.
    void MakeRoomFor(const Session& signingIn);
    /// A session that has not signed in costs memory and, over polling, a held connection: only
    /// so many may wait at once, from one address and in all, and the one that has waited longest
    /// makes way for a newcomer.
    void MakeRoomForStranger(const std::string& address);
    bool HasRoomForLineFrom(const Session& signingIn) const;
    /// Of those from the address.
    void EndOldestLineOf(const std::string& userId, const std::string& address);
    /// Sends the next part of the pot's news.
    void SendNews(const std::string& potId);
    void StartPolled(const std::string& remoteAddress, const Listener::Respond& respond);
    Polled* FindPolled(const std::string& sessionId);

    Api& api;
    std::string beforeLoginKey;
    AddressLimits limits;
    std::set<Session*> sessions;
    /// By pot, the sessions that follow it.
    std::unordered_map<std::string, std::vector<Follower>> followers;
    std::unordered_map<std::string, Announcement> announcements;  ///< By pot.
    std::uint64_t sessionsOpened = 0;
    /// The sessions that have not signed in, the oldest first.
    std::list<Session*> strangers;
    std::unordered_map<std::string, std::size_t> strangersByAddress;
    std::map<std::string, std::unique_ptr<Polled>> polled;  ///< By session id.
    std::uint64_t signIns = 0;
};

}  // namespace server
