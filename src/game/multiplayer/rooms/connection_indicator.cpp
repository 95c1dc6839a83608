/*
 * Turns the room client's ping into text, a colour and a number of lit bars. The repeating
 * DisplayInternetSpeed chooses the reading, ShowPing grades it and Show draws it.
 */
#include "game/multiplayer/rooms/connection_indicator.h"

#include <fmt/format.h>

#include "platform/rooms/room_client.h"

namespace game {
namespace {

constexpr int kGoodPing = 100, kFairPing = 250, kPoorPing = 400, kNoConnectionPing = 1000;
constexpr int kPoorBars = 2;

}  // namespace

REGISTER(ConnectionIndicator);

void ConnectionIndicator::DisplayInternetSpeed() {
    const platform::RoomClient& rooms = platform::RoomClient::Instance();
    if (needsRoom ? rooms.InRoom() : rooms.IsConnected()) return ShowPing(rooms.PingMs());
    if (needsRoom) return ShowPing(kNoConnectionPing);
    Show("...", std::ssize(signalStrength), good);
}

// The tests run from best to worst. With five bars, 100 ms lights five, 249 four, 250 three and
// 400 two; the poor grade's two bars don't depend on how many there are.
void ConnectionIndicator::ShowPing(int milliseconds) {
    const std::string text = fmt::format("{}ms", milliseconds);
    const int bars = std::ssize(signalStrength);
    if (milliseconds <= kGoodPing) return Show(text, bars, good);
    if (milliseconds >= kPoorPing) return Show(text, kPoorBars, poor);
    Show(text, bars - (milliseconds < kFairPing ? 1 : 2), fair);
}

void ConnectionIndicator::Show(std::string text, int litBars, Color color) {
    txt_InternetSpeed->SetText(std::move(text));
    txt_InternetSpeed->SetColor(color);
    for (int i = 0; i < std::ssize(signalStrength); ++i) {
        signalStrength[i]->SetEnabled(i < litBars);
        signalStrength[i]->SetColor(color);
    }
}

}  // namespace game
